// The fixed colours of the medications views: the box's printing, the dose
// states and the scan card, the same in both themes.
#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Gives QML a fixed set of colours through one singleton, with static getters that C++ can call
// without an instance. The properties are constant and have no change signal, so a getter must
// return the same value for the whole run. The translucent colours are derived from taken() and
// onScan() through withAlpha, so changing one of those two changes its variants as well.
class MedColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor boxInk READ boxInk CONSTANT)
    Q_PROPERTY(QColor boxFootnote READ boxFootnote CONSTANT)
    Q_PROPERTY(QColor exampleBox READ exampleBox CONSTANT)
    Q_PROPERTY(QColor exampleBoxLight READ exampleBoxLight CONSTANT)
    Q_PROPERTY(QColor taken READ taken CONSTANT)
    Q_PROPERTY(QColor takenFill READ takenFill CONSTANT)
    Q_PROPERTY(QColor takenBorder READ takenBorder CONSTANT)
    Q_PROPERTY(QColor takenInk READ takenInk CONSTANT)
    Q_PROPERTY(QColor pending READ pending CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor homeGrey READ homeGrey CONSTANT)
    Q_PROPERTY(QColor scanStart READ scanStart CONSTANT)
    Q_PROPERTY(QColor scanMiddle READ scanMiddle CONSTANT)
    Q_PROPERTY(QColor scanEnd READ scanEnd CONSTANT)
    Q_PROPERTY(QColor onScan READ onScan CONSTANT)
    Q_PROPERTY(QColor onScanSoft READ onScanSoft CONSTANT)
    Q_PROPERTY(QColor onScanPill READ onScanPill CONSTANT)
    // The medicines register's notes on a scanned box: found, not found.
    Q_PROPERTY(QColor registerFound READ registerFound CONSTANT)
    Q_PROPERTY(QColor registerMissing READ registerMissing CONSTANT)
    // The greyed box of an empty list, as paletteView gives it.
    Q_PROPERTY(QVariantMap examplePalette READ examplePalette CONSTANT)
public:
    using QObject::QObject;

    // A colour built from a plain hex number is opaque; transparency has to be set separately, as
    // the next getter and withAlpha do.
    static QColor boxInk() { return QColor(0x17171A); }
    // Nearly the same shade as boxInk at 55 percent opacity, written as its own numbers, so it
    // does not follow a change there.
    static QColor boxFootnote() { return QColor::fromRgbF(0.09f, 0.09f, 0.1f, 0.55f); }
    static QColor exampleBox() { return QColor(0xC7C7CC); }
    static QColor exampleBoxLight() { return QColor(0xE5E5EA); }
    static QColor taken() { return QColor(0x10B981); }
    // The solid colour at 14 percent opacity, so whatever lies beneath shows through; the border
    // uses the same colour at 50 percent.
    static QColor takenFill() { return withAlpha(taken(), 0.14); }
    static QColor takenBorder() { return withAlpha(taken(), 0.5); }
    // A separate darker green, not derived from taken(), so the two have to be changed together to
    // keep matching.
    static QColor takenInk() { return QColor(0x059669); }
    static QColor pending() { return QColor(0x2563EB); }
    static QColor error() { return QColor(0xB91C1C); }
    static QColor homeGrey() { return QColor(0x5C5C62); }
    static QColor scanStart() { return QColor(0x1E3A8A); }
    // Equal to pending() at present but written out separately, so changing one leaves the other
    // as it is.
    static QColor scanMiddle() { return QColor(0x2563EB); }
    static QColor scanEnd() { return QColor(0x4F46E5); }
    static QColor onScan() { return QColor(Qt::white); }
    static QColor onScanSoft() { return withAlpha(onScan(), 0.85); }
    static QColor onScanPill() { return withAlpha(onScan(), 0.18); }
    static QColor registerFound() { return QColor(0x15803D); }
    static QColor registerMissing() { return QColor(0xB45309); }
    static QVariantMap examplePalette();

private:
    // Takes the colour by value and changes only that copy. The alpha runs from 0 to 1 and
    // replaces the colour's own rather than multiplying it, so 0.5 applied to a colour already at
    // 0.5 stays 0.5.
    static QColor withAlpha(QColor color, double alpha) {
        color.setAlphaF(float(alpha));
        return color;
    }
};

} // namespace zivazivu
