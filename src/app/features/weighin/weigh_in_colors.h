// The fixed colours of the weigh-in feature; the rest come from WbPalette.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Gives QML and C++ one set of constant colours: QML reads them as properties of a singleton, C++
// through static getters that need no instance. The properties are CONSTANT, so bindings get no
// change signal, and the view itself has to choose between pageDark and pageLight.
class WeighInColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor accentEnd READ accentEnd CONSTANT)
    Q_PROPERTY(QColor median READ median CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    Q_PROPERTY(QColor pageDark READ pageDark CONSTANT)
    Q_PROPERTY(QColor pageLight READ pageLight CONSTANT)
public:
    using QObject::QObject;

    // QColor ignores the alpha byte of such a number, so the colour is opaque.
    static QColor accent() { return QColor(0x10B981); }
    static QColor accentEnd() { return QColor(0x34D399); }
    static QColor median() { return QColor(0x059669); }
    static QColor amber() { return QColor(0xF59E0B); }
    static QColor onAccent() { return QColor(Qt::white); }
    static QColor pageDark() { return QColor(0x0E0E11); }
    static QColor pageLight() { return QColor(0xF4F4F6); }
};

} // namespace zivazivu
