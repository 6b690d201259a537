/*
 * Adds the "/reports" route to the shell's pages, naming its QML module and file.
 */
#include "features/reports/reports_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerReportsPages() {
    ShellPages::add(QStringLiteral("/reports"), QStringLiteral("Zivazivu.Features.Reports"),
                    QStringLiteral("ReportsPage.qml"));
}

} // namespace zivazivu
