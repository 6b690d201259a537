/*
 * Registers the medications route with the shell, naming the QML module and file behind it.
 */
#include "features/medications/medications_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerMedicationsPages() {
    ShellPages::add(QStringLiteral("/medications"), QStringLiteral("Zivazivu.Features.Medications"),
                    QStringLiteral("MedicationsScreen.qml"));
}

} // namespace zivazivu
