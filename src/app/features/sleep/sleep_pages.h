// The sleep screen's page in the shell.
#pragma once

namespace zivazivu {

void registerSleepPages();

} // namespace zivazivu
