/*
 * Adds the QML page MedicalHistoryPage.qml to the shell's pages under the route "/medical-history"
 * when registerMedicalHistoryPages is called.
 */
#include "pages/medical_history/medical_history_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerMedicalHistoryPages() {
    ShellPages::add(QStringLiteral("/medical-history"),
                    QStringLiteral("Zivazivu.Pages.MedicalHistory"),
                    QStringLiteral("MedicalHistoryPage.qml"));
}

} // namespace zivazivu
