// Puts the care team screen on its route of the shell.
#pragma once

namespace zivazivu {

void registerCareTeamPages();

} // namespace zivazivu
