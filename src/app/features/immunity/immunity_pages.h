// Puts the immunity screen on its route of the shell.
#pragma once

namespace zivazivu {

void registerImmunityPages();

} // namespace zivazivu
