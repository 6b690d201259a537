// Puts the conditions screen on its route of the shell.
#pragma once

namespace zivazivu {

void registerConditionsPages();

} // namespace zivazivu
