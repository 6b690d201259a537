/*
 * Keeps one map from route to QML file address, filled by add and read by urlOf, and hands the
 * same object to C++ and to the QML engine. No signal tells of a new entry, so registrations have
 * to come before a view asks for the page.
 */
#include "features/shell/shell_pages.h"

#include "features/shell/shell_routes.h"

#include <QJSEngine>

namespace zivazivu {

ShellPages& ShellPages::instance() {
    static auto* pages = new ShellPages();
    return *pages;
}

ShellPages* ShellPages::create(QQmlEngine*, QJSEngine*) {
    // Without this the engine would own the singleton and delete it, while C++ still reaches it
    // through instance().
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

namespace {

// Qt 6.4 has no loading by module: a module's files sit under its URI.
QUrl moduleFile(QString moduleUri, const QString& qmlFile) {
    // "Zivazivu.Features.Documents" with "DocumentsScreen.qml" gives
    // "qrc:/Zivazivu/Features/Documents/DocumentsScreen.qml".
    moduleUri.replace(u'.', u'/');
    return QUrl(QStringLiteral("qrc:/%1/%2").arg(moduleUri, qmlFile));
}

} // namespace

void ShellPages::add(const QString& route, const QString& moduleUri, const QString& qmlFile) {
    Q_ASSERT(shell_routes::contains(route));
    instance().m_urls.insert(route, moduleFile(moduleUri, qmlFile));
}

QUrl ShellPages::placeholderUrl() {
    return moduleFile(QStringLiteral("Zivazivu.Features.Shell"),
                      QStringLiteral("ShellPlaceholderPage.qml"));
}

QUrl ShellPages::urlOf(const QString& route) const {
    return m_urls.value(route);
}

} // namespace zivazivu

#include "moc_shell_pages.cpp"
