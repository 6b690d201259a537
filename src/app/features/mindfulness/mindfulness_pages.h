// The mindfulness screen's page in the shell.
#pragma once

namespace zivazivu {

void registerMindfulnessPages();

} // namespace zivazivu
