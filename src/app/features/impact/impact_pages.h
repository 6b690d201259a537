// Puts the impact page on its route of the shell.
#pragma once

namespace zivazivu {

void registerImpactPages();

} // namespace zivazivu
