// The words and the colour of a symptom's intensity (1 to 10, or none),
// and where the intensity slider puts its handle and which step a pointer
// picks. Below 1 reads as 1, above 10 as 10.
#pragma once

#include "l10n/app_localizations.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

QString severityLabel(const AppLocalizations& texts, std::optional<int> intensity);
QColor severityColor(std::optional<int> intensity);

// The step under a pointer `x` pixels from the left of a slider `width`
// wide: ten equal segments, a boundary belonging to the lower step. A width
// of 0 picks none.
std::optional<int> intensityStepAt(double x, double width);
// The left edge of the 52-pixel handle: centred on the step's segment (the
// middle without one), kept inside the track; at 0 on a narrower track.
double intensityHandleLeft(std::optional<int> intensity, double width);
// The nudge's shift of the handle at `phase` (0 to 1) of its 2.6 s cycle:
// two swings, to the right first, fading from 6 pixels to none within the
// first 28 %, then rest.
double intensityNudge(double phase);

// The same for QML, where no intensity is `undefined`.
class SeverityPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The slider's invitation to choose stops when the platform asks for
    // less motion.
    Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT)
    // The fixed colours of the symptom screens, the same in both themes:
    // they stand on the intensity's colour or on the photo viewer's black.
    Q_PROPERTY(QColor none MEMBER none CONSTANT)
    Q_PROPERTY(QColor orange MEMBER orange CONSTANT)
    Q_PROPERTY(QColor onAccent MEMBER onAccent CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor grip MEMBER grip CONSTANT)
    Q_PROPERTY(QColor handleBottom MEMBER handleBottom CONSTANT)
    Q_PROPERTY(QColor handleBorder MEMBER handleBorder CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor dangerText MEMBER dangerText CONSTANT)
    Q_PROPERTY(QColor recent MEMBER recent CONSTANT)
public:
    using QObject::QObject;

    const QColor none{0xF2, 0x6B, 0x5B};
    const QColor orange{0xF9, 0x73, 0x16};
    const QColor onAccent{0xFF, 0xFF, 0xFF};
    const QColor ink{0x00, 0x00, 0x00};
    const QColor grip{0x9C, 0xA3, 0xAF};
    const QColor handleBottom{0xEE, 0xF0, 0xF3};
    const QColor handleBorder{0xD4, 0xD4, 0xD8};
    const QColor danger{0xEF, 0x44, 0x44};
    const QColor dangerText{0xB9, 0x1C, 0x1C};
    const QColor recent{0x06, 0xB6, 0xD4};

    Q_INVOKABLE QString label(const QVariant& intensity) const;
    Q_INVOKABLE QColor color(const QVariant& intensity) const;
    // 0 when the pointer picks no step.
    Q_INVOKABLE int stepAt(double x, double width) const;
    Q_INVOKABLE double handleLeft(const QVariant& intensity, double width) const;
    Q_INVOKABLE double nudge(double phase) const { return intensityNudge(phase); }
    bool reduceMotion() const;
};

// An intensity from QML or JSON: a whole number, or none.
std::optional<int> intensityOf(const QVariant& value);

} // namespace zivazivu
