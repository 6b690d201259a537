// Puts the home settings screen on its route of the shell.
#pragma once

namespace zivazivu {

void registerHomeLayoutPages();

} // namespace zivazivu
