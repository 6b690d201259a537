// The colours of the report history cards and the report menu, in their
// light and dark forms (the card follows the theme; the glass menu is light).
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Hands a fixed set of colours to QML through one object that the QML engine creates itself. Each
// property reads the const field of the same name directly, and CONSTANT tells bindings that the
// value stays as it is, so no change signal is declared. Nothing here picks between a light and a
// dark form; the QML code reads the field it wants. A new colour needs both a field and a
// property, or QML cannot see it.
class ReportPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor inkDark MEMBER inkDark CONSTANT)
    Q_PROPERTY(QColor muted MEMBER muted CONSTANT)
    Q_PROPERTY(QColor mutedDark MEMBER mutedDark CONSTANT)
    Q_PROPERTY(QColor navy MEMBER navy CONSTANT)
    Q_PROPERTY(QColor navyDark MEMBER navyDark CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor accentDark MEMBER accentDark CONSTANT)
    Q_PROPERTY(QColor mint MEMBER mint CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor borderDark MEMBER borderDark CONSTANT)
    Q_PROPERTY(QColor card MEMBER card CONSTANT)
    Q_PROPERTY(QColor cardDark MEMBER cardDark CONSTANT)
    Q_PROPERTY(QColor coverStart MEMBER coverStart CONSTANT)
    Q_PROPERTY(QColor coverEnd MEMBER coverEnd CONSTANT)
    Q_PROPERTY(QColor coverStartDark MEMBER coverStartDark CONSTANT)
    Q_PROPERTY(QColor coverEndDark MEMBER coverEndDark CONSTANT)
    Q_PROPERTY(QColor blobLavender MEMBER blobLavender CONSTANT)
    Q_PROPERTY(QColor blobMint MEMBER blobMint CONSTANT)
    Q_PROPERTY(QColor halo MEMBER halo CONSTANT)
    Q_PROPERTY(QColor iconBackdrop MEMBER iconBackdrop CONSTANT)
    Q_PROPERTY(QColor badgeFill MEMBER badgeFill CONSTANT)
    Q_PROPERTY(QColor badgeFillDark MEMBER badgeFillDark CONSTANT)
    Q_PROPERTY(QColor brandDark MEMBER brandDark CONSTANT)
    Q_PROPERTY(QColor stepBadge MEMBER stepBadge CONSTANT)
    Q_PROPERTY(QColor glassInk MEMBER glassInk CONSTANT)
    Q_PROPERTY(QColor glassMuted MEMBER glassMuted CONSTANT)
    Q_PROPERTY(QColor selectFill MEMBER selectFill CONSTANT)
    Q_PROPERTY(QColor optionRing MEMBER optionRing CONSTANT)
    Q_PROPERTY(QColor destructive MEMBER destructive CONSTANT)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)

public:
    // A name and the same name with Dark form a pair, and both can be read at any time, so a theme
    // switch means reading the other field. The three numbers are red, green and blue; alpha is
    // left at fully opaque.
    const QColor ink{0x0E, 0x1A, 0x33};
    const QColor inkDark{0xF5, 0xF5, 0xF7};
    const QColor muted{0x85, 0x91, 0xA8};
    const QColor mutedDark{0xA1, 0xA1, 0xA8};
    const QColor navy{0x2F, 0x46, 0x77};
    const QColor navyDark{0xB9, 0xC6, 0xEA};
    const QColor accent{0x3B, 0x5B, 0xDB};
    const QColor accentDark{0x9D, 0xB0, 0xFF};
    // There is no Dark partner for this one, so a reader gets the same value in either theme.
    const QColor mint{0x3C, 0xCF, 0xA8};
    const QColor border{0xEA, 0xE7, 0xF7};
    const QColor borderDark{0x2C, 0x2C, 0x33};
    const QColor card{0xFF, 0xFF, 0xFF};
    const QColor cardDark{0x1B, 0x1B, 0x1F};
    const QColor coverStart{0xF5, 0xF4, 0xFD};
    const QColor coverEnd{0xEF, 0xF3, 0xFB};
    const QColor coverStartDark{0x20, 0x22, 0x3A};
    const QColor coverEndDark{0x1A, 0x23, 0x30};
    const QColor blobLavender{0xE4, 0xDD, 0xFB};
    const QColor blobMint{0xE0, 0xF4, 0xEF};
    const QColor halo{0xDC, 0xE3, 0xF7};
    const QColor iconBackdrop{0xE6, 0xEA, 0xF6};
    const QColor badgeFill{0xEE, 0xF1, 0xFD};
    const QColor badgeFillDark{0x26, 0x30, 0x4F};
    // Unlike the other Dark names, this one has no light field beside it.
    const QColor brandDark{0xD6, 0xDA, 0xE6};
    const QColor stepBadge{0x11, 0x11, 0x11};
    const QColor glassInk{0x11, 0x11, 0x11};
    const QColor glassMuted{0x5C, 0x5C, 0x62};
    // Equal to primary but held in a field of its own, so changing one leaves the other as it was.
    const QColor selectFill{0x25, 0x63, 0xEB};
    const QColor optionRing{0xC7, 0xC7, 0xCC};
    const QColor destructive{0xB9, 0x1C, 0x1C};
    const QColor primary{0x25, 0x63, 0xEB};
};

} // namespace zivazivu
