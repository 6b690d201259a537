// The assistant's own dark palette: every view of the chat draws in it,
// whatever the application theme.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Exposes fixed colours to QML as a singleton. Each colour needs two entries that must agree: the
// constant member that holds the value, and the Q_PROPERTY line that lets QML read it by name. The
// properties are CONSTANT and have no change signal, so a binding reads a colour once and would
// not follow a later change; the members are const to match.
class AiPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor menu MEMBER menu CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor dim MEMBER dim CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor violet MEMBER violet CONSTANT)
    Q_PROPERTY(QColor pink MEMBER pink CONSTANT)
    Q_PROPERTY(QColor good MEMBER good CONSTANT)
    Q_PROPERTY(QColor sparkle MEMBER sparkle CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor skyTop MEMBER skyTop CONSTANT)
    Q_PROPERTY(QColor skyMiddle MEMBER skyMiddle CONSTANT)
    Q_PROPERTY(QColor skyBottom MEMBER skyBottom CONSTANT)
    Q_PROPERTY(QColor glowBlue MEMBER glowBlue CONSTANT)
    Q_PROPERTY(QColor glowViolet MEMBER glowViolet CONSTANT)
    Q_PROPERTY(QColor lightBlue MEMBER lightBlue CONSTANT)
    Q_PROPERTY(QColor white MEMBER white CONSTANT)
    Q_PROPERTY(QColor black MEMBER black CONSTANT)
public:
    using QObject::QObject;

    // Three components leave the colour opaque; where a fourth is given below, it is the alpha
    // from 0 to 255.
    const QColor primary{0x9F, 0xB4, 0xFF};
    const QColor surface{0x1B, 0x23, 0x50};
    // The surface colour at 237 / 255, about 93 percent opacity, so a little of what lies behind
    // shows through. A change to surface has to be repeated here.
    const QColor menu{0x1B, 0x23, 0x50, 237};
    const QColor text{0xF4, 0xF5, 0xFF};
    // This and dim share one base colour and differ only in alpha: 204 / 255 is 80 percent, 138 /
    // 255 about 54.
    const QColor secondary{0xE8, 0xEA, 0xFF, 204};
    const QColor dim{0xE8, 0xEA, 0xFF, 138};
    const QColor error{0xFF, 0x6B, 0x7A};
    const QColor accent{0x6E, 0x8C, 0xFF};
    const QColor violet{0xA7, 0x8B, 0xFA};
    const QColor pink{0xF0, 0xA6, 0xCA};
    const QColor good{0x6B, 0xE3, 0xA5};
    const QColor sparkle{0x3B, 0x5B, 0xDB};
    const QColor ink{0x14, 0x18, 0x33};
    const QColor skyTop{0x0B, 0x10, 0x30};
    const QColor skyMiddle{0x1E, 0x2A, 0x78};
    const QColor skyBottom{0x3B, 0x1F, 0x6E};
    // Both glows have an alpha of 85, exactly a third of 255.
    const QColor glowBlue{0x4F, 0x6B, 0xFF, 85};
    const QColor glowViolet{0x8B, 0x5C, 0xF6, 85};
    const QColor lightBlue{0x8F, 0xD3, 0xFF};
    // Glass is white at some opacity; the sheets' barrier black.
    const QColor white{0xFF, 0xFF, 0xFF};
    const QColor black{0x00, 0x00, 0x00};
};

} // namespace zivazivu
