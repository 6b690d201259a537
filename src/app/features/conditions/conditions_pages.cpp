/*
 * Adds the /conditions path to ShellPages, with the QML module and file of its screen.
 */
#include "features/conditions/conditions_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerConditionsPages() {
    ShellPages::add(QStringLiteral("/conditions"), QStringLiteral("Zivazivu.Features.Conditions"),
                    QStringLiteral("ConditionsScreen.qml"));
}

} // namespace zivazivu
