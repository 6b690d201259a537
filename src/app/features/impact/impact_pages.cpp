/*
 * Registers the route /impact with the shell, naming the QML module and file behind it.
 */
#include "features/impact/impact_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerImpactPages() {
    ShellPages::add(QStringLiteral("/impact"), QStringLiteral("Zivazivu.Features.Impact"),
                    QStringLiteral("ImpactPage.qml"));
}

} // namespace zivazivu
