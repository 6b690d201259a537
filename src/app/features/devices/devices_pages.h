// The devices screen's page in the shell.
#pragma once

namespace zivazivu {

void registerDevicesPages();

} // namespace zivazivu
