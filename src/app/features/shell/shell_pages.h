// Which screen each route of the shell shows. A feature registers its
// screen once, from the application's start-up, by its QML module and file:
//   ShellPages::add("/documents", "Zivazivu.Features.Documents", "DocumentsScreen.qml");
// A route nobody registered shows the shell's plain placeholder page.
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class ShellPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The shell's own page for a route nobody registered; it takes "route".
    Q_PROPERTY(QUrl placeholderUrl READ placeholderUrl CONSTANT)
public:
    static ShellPages& instance();
    static ShellPages* create(QQmlEngine*, QJSEngine*);

    static void add(const QString& route, const QString& moduleUri, const QString& qmlFile);

    // Empty for a route without a registered screen.
    Q_INVOKABLE QUrl urlOf(const QString& route) const;
    static QUrl placeholderUrl();

private:
    ShellPages() = default;

    QHash<QString, QUrl> m_urls;
};

} // namespace zivazivu
