// Puts the medications screen on its route of the shell.
#pragma once

namespace zivazivu {

void registerMedicationsPages();

} // namespace zivazivu
