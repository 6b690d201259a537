/*
 * Adds the sleep screen's QML file to the shell's pages under the route "/sleep".
 */
#include "features/sleep/sleep_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerSleepPages() {
    ShellPages::add(QStringLiteral("/sleep"), QStringLiteral("Zivazivu.Features.Sleep"),
                    QStringLiteral("SleepScreen.qml"));
}

} // namespace zivazivu
