// The documents library's page in the shell.
#pragma once

namespace zivazivu {

void registerDocumentsPages();

} // namespace zivazivu
