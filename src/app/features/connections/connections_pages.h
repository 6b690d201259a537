// Puts the connections screen on its route of the shell.
#pragma once

namespace zivazivu {

void registerConnectionsPages();

} // namespace zivazivu
