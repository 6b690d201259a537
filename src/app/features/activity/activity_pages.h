// The activity screen's page in the shell.
#pragma once

namespace zivazivu {

void registerActivityPages();

} // namespace zivazivu
