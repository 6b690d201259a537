// The vitals dashboard's page in the shell.
#pragma once

namespace zivazivu {

void registerVitalsPages();

} // namespace zivazivu
