// The application's named routes: what each builds, and for the signed-in
// routes that open the desktop shell, the shell page they open.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class RouteTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum class Screen { Unknown, Splash, Login, Register, Home, Family, Shell };
    Q_ENUM(Screen)

    using QObject::QObject;

    static QStringList routes();
    Q_INVOKABLE static zivazivu::RouteTable::Screen screenOf(const QString& route);
    // The shell page of a shell route (aliases resolved), else empty.
    Q_INVOKABLE static QString shellRouteOf(const QString& route);
    // Every route but the three entry pages is wrapped in the session guard.
    Q_INVOKABLE static bool isGuarded(const QString& route);
};

} // namespace zivazivu
