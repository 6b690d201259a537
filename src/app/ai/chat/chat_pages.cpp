/*
 * Registers the chat screen with the shell under "/chat", with its title and QML file.
 */
#include "ai/chat/chat_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerChatPages() {
    ShellPages::add(QStringLiteral("/chat"), QStringLiteral("Zivazivu.Ai"),
                    QStringLiteral("chat/AiChatScreen.qml"));
}

} // namespace zivazivu
