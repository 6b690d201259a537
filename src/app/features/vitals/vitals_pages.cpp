/*
 * Adds the vitals screen to the shell's pages under /vitals, by QML module and file.
 */
#include "features/vitals/vitals_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerVitalsPages() {
    ShellPages::add(QStringLiteral("/vitals"), QStringLiteral("Zivazivu.Features.Vitals"),
                    QStringLiteral("VitalsScreen.qml"));
}

} // namespace zivazivu
