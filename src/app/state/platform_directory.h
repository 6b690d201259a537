// Gives the platform sessions the account's people and the app server's
// addresses of their records.
#pragma once

namespace zivazivu {

void installPlatformDirectory();

} // namespace zivazivu
