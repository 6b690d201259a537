/*
 * Adds one page to the shell's list, tying the route "/home-settings" to its QML module and file.
 */
#include "features/home_layout/home_layout_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerHomeLayoutPages() {
    ShellPages::add(QStringLiteral("/home-settings"),
                    QStringLiteral("Zivazivu.Features.HomeLayout"),
                    QStringLiteral("HomeSettingsScreen.qml"));
}

} // namespace zivazivu
