// The room some screens keep free at their bottom: the window's bottom safe
// area (none on the desktop) and the 62 px of a floating navigation bar.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class QQuickItem;

namespace zivazivu {

class GlassNavScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr double kBarInset = 62;

    using QObject::QObject;

    Q_INVOKABLE static double insetOf(QQuickItem* item);
};

} // namespace zivazivu
