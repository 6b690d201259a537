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
    // The lab screens' gradient, top left to bottom right.
    Q_PROPERTY(QColor labStart MEMBER labStart CONSTANT)
    Q_PROPERTY(QColor labMiddle MEMBER labMiddle CONSTANT)
    Q_PROPERTY(QColor labEnd MEMBER labEnd CONSTANT)
    // The out-of-range part of a report's ring, on the dark banner.
    Q_PROPERTY(QColor ringRest MEMBER ringRest CONSTANT)

public:
    using QObject::QObject;

    // #1E3A8A in the light theme, #93A5F5 in the dark one.
    Q_INVOKABLE static QColor accent(bool dark);
    // Values out of range: #B91C1C in the light theme, #F08A8A in the dark one.
    Q_INVOKABLE static QColor alert(bool dark);

    const QColor gradientStart{0x22, 0xB8, 0xE8};
    const QColor gradientMiddle{0x25, 0x63, 0xEB};
    const QColor gradientEnd{0x7C, 0x3A, 0xED};
    const QColor labStart{0x1E, 0x3A, 0x8A};
    const QColor labMiddle{0x31, 0x2E, 0x81};
    const QColor labEnd{0x4C, 0x1D, 0x95};
    const QColor ringRest{0xFC, 0xA5, 0xA5};
};

} // namespace zivazivu
