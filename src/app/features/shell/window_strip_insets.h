// The room the window's own buttons take in the top band of a window that
// draws its own title strip, at the left and the right edge, so that the
// content keeps its controls out of it. Nothing where the window manager
// draws the title bar. The host sets it before the first view loads.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class WindowStripInsets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double left READ left CONSTANT)
    Q_PROPERTY(double right READ right CONSTANT)
public:
    using QObject::QObject;

    static void set(double left, double right);
    static double left();
    static double right();
};

} // namespace zivazivu
