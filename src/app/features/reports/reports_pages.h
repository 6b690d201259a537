// The reports page in the shell.
#pragma once

namespace zivazivu {

void registerReportsPages();

} // namespace zivazivu
