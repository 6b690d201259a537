// The immune state's own colours, which stay the same in the light and the
// dark theme: the design gives them in full.
#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ImmunityPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor link MEMBER link CONSTANT)
    Q_PROPERTY(QColor good MEMBER good CONSTANT)
    Q_PROPERTY(QColor goodText MEMBER goodText CONSTANT)
    Q_PROPERTY(QColor goodLight MEMBER goodLight CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor warningText MEMBER warningText CONSTANT)
    Q_PROPERTY(QColor alarm MEMBER alarm CONSTANT)
    Q_PROPERTY(QColor recovery MEMBER recovery CONSTANT)
    Q_PROPERTY(QColor onColor MEMBER onColor CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    // The stress steps 1-5.
    Q_PROPERTY(QVariantList stress READ stress CONSTANT)
public:
    using QObject::QObject;

    // The colour mixed `amount` (0-1) toward white.
    Q_INVOKABLE static QColor towardWhite(const QColor& color, double amount);
    static QVariantList stress();

    const QColor link{0x3F, 0x6F, 0xD8};
    const QColor good{0x16, 0xA3, 0x4A};
    const QColor goodText{0x15, 0x80, 0x3D};
    const QColor goodLight{0x86, 0xEF, 0xAC};
    const QColor warning{0xD9, 0x77, 0x06};
    const QColor warningText{0xB4, 0x53, 0x09};
    const QColor alarm{0xDC, 0x26, 0x26};
    const QColor recovery{0x25, 0x63, 0xEB};
    const QColor onColor{0xFF, 0xFF, 0xFF};
    const QColor shadow{0x00, 0x00, 0x00};
};

} // namespace zivazivu
