/*
 * Links the "/activity" route to its QML module and screen file, so registration must precede use
 * of the route.
 */
#include "features/activity/activity_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerActivityPages() {
    ShellPages::add(QStringLiteral("/activity"), QStringLiteral("Zivazivu.Features.Activity"),
                    QStringLiteral("ActivityScreen.qml"));
}

} // namespace zivazivu
