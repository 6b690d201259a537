// The assistant cards' own colours: the frame's blue-violet gradient and
// the accents drawn on it, the same in both themes.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Hands QML a fixed set of colours through a singleton: each property reads the member of the same
// name directly, so there is no getter between them. The members are const and the properties
// CONSTANT, so nothing can change after construction and no change signal exists; a colour that
// had to follow the theme would need a NOTIFY signal. The three-part QColor constructor leaves
// alpha at 255, so all of them are opaque.
class AiCardPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor frameStart MEMBER frameStart CONSTANT)
    Q_PROPERTY(QColor frameMiddle MEMBER frameMiddle CONSTANT)
    Q_PROPERTY(QColor frameEnd MEMBER frameEnd CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor cyan MEMBER cyan CONSTANT)
    Q_PROPERTY(QColor violet MEMBER violet CONSTANT)
    Q_PROPERTY(QColor mint MEMBER mint CONSTANT)
    Q_PROPERTY(QColor badge MEMBER badge CONSTANT)
    Q_PROPERTY(QColor badgeEdge MEMBER badgeEdge CONSTANT)
    Q_PROPERTY(QColor primaryLabel MEMBER primaryLabel CONSTANT)
    Q_PROPERTY(QColor white MEMBER white CONSTANT)
public:
    using QObject::QObject;

    const QColor frameStart{0x2F, 0x63, 0xE8};
    const QColor frameMiddle{0x1E, 0x2A, 0x78};
    const QColor frameEnd{0x3A, 0x2A, 0x8F};
    const QColor shadow{0x1E, 0x3A, 0x8A};
    const QColor cyan{0x7C, 0xEB, 0xFF};
    const QColor violet{0xB9, 0xA6, 0xFF};
    const QColor mint{0x7C, 0xF2, 0xC6};
    const QColor badge{0x34, 0x48, 0xA6};
    const QColor badgeEdge{0x22, 0x30, 0x7E};
    const QColor primaryLabel{0x1E, 0x3A, 0x8A};
    const QColor white{0xFF, 0xFF, 0xFF};
};

} // namespace zivazivu
