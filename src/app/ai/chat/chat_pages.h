// Puts the assistant's chat on its route of the shell.
#pragma once

namespace zivazivu {

void registerChatPages();

} // namespace zivazivu
