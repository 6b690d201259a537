/*
 * Registers the immunity route with the shell, naming the QML module and file as strings that must
 * follow any rename there.
 */
#include "features/immunity/immunity_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerImmunityPages() {
    ShellPages::add(QStringLiteral("/immunity"), QStringLiteral("Zivazivu.Features.Immunity"),
                    QStringLiteral("ImmunityScreen.qml"));
}

} // namespace zivazivu
