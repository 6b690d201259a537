/*
 * Adds the /connections path to ShellPages, with the QML module and file of its screen.
 */
#include "features/connections/connections_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerConnectionsPages() {
    ShellPages::add(QStringLiteral("/connections"), QStringLiteral("Zivazivu.Features.Connections"),
                    QStringLiteral("ConnectionsScreen.qml"));
}

} // namespace zivazivu
