// The record's fixed colours, beside the theme's tokens: the action blue of
// the kit and the lab screens, and the primary button's gradient.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class RecordPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor gradientStart MEMBER gradientStart CONSTANT)
    Q_PROPERTY(QColor gradientMiddle MEMBER gradientMiddle CONSTANT)
    Q_PROPERTY(QColor gradientEnd MEMBER gradientEnd CONSTANT)

public:
    using QObject::QObject;

    // #1E3A8A in the light theme, #93A5F5 in the dark one.
    Q_INVOKABLE static QColor accent(bool dark);

    const QColor gradientStart{0x22, 0xB8, 0xE8};
    const QColor gradientMiddle{0x25, 0x63, 0xEB};
    const QColor gradientEnd{0x7C, 0x3A, 0xED};
};

} // namespace zivazivu
