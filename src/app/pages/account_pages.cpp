/*
 * Maps four shell routes to QML files of one module, so that a route string is enough to open a
 * page; registerAccountPages() has to run before the shell opens them.
 */
#include "pages/account_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerAccountPages() {
    const QString module = QStringLiteral("Zivazivu.Pages");
    ShellPages::add(QStringLiteral("/home"), module, QStringLiteral("HomeContentPage.qml"));
    // The shell opens "/personal-info" as "/profile".
    ShellPages::add(QStringLiteral("/profile"), module, QStringLiteral("PersonalInfoPage.qml"));
    ShellPages::add(QStringLiteral("/settings"), module, QStringLiteral("SettingsPage.qml"));
    ShellPages::add(QStringLiteral("/symptoms"), module, QStringLiteral("SymptomsPage.qml"));
}

} // namespace zivazivu
