/*
 * Computes the wording, the colour and the slider geometry of a symptom's intensity. The free
 * functions do the work on an optional int; the SeverityPalette methods turn QML's values into one
 * with intensityOf and pass it on.
 */
#include "features/symptoms/severity_palette.h"

#include "core/reduce_motion.h"
#include "l10n/t.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {
namespace {

constexpr double kHandleWidth = 52;

// Blends each channel linearly and rounds it; the result is opaque, as alpha is not carried over.
QColor mix(const QColor& from, const QColor& to, double fraction) {
    const auto channel = [fraction](int a, int b) {
        return int(std::lround((a + (b - a) * fraction)));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

QString severityLabel(const AppLocalizations& texts, std::optional<int> intensity) {
    if (!intensity)
        return texts.spFaraIntensitate();
    if (*intensity <= 2)
        return texts.spAbiaSesizabil();
    if (*intensity <= 4)
        return texts.hdStageLight();
    if (*intensity <= 6)
        return texts.sevModerat();
    if (*intensity <= 8)
        return texts.sevPuternic();
    if (*intensity == 9)
        return texts.spFoartePuternic();
    return texts.sevInsuportabil();
}

QColor severityColor(std::optional<int> intensity) {
    if (!intensity)
        return QColor(0xF2, 0x6B, 0x5B);
    const QColor green(0x16, 0xA3, 0x4A);
    const QColor orange(0xF9, 0x73, 0x16);
    const QColor red(0xDC, 0x26, 0x26);
    // Steps 1 to 10 spread over 0 to 1, with orange at the middle. Step 5 gives 4/9, which is
    // 0.889 of the way from green to orange: (224, 120, 28).
    const double t = std::clamp((*intensity - 1) / 9.0, 0.0, 1.0);
    return t < 0.5 ? mix(green, orange, t / 0.5) : mix(orange, red, (t - 0.5) / 0.5);
}

std::optional<int> intensityStepAt(double x, double width) {
    // Written as a negation so that a NaN width is refused too.
    if (!(width > 0))
        return std::nullopt;
    // On a width of 300, x = 30 gives step 1 and x = 31 step 2. The clamp turns x = 0, whose
    // ceiling is 0, into step 1.
    return std::clamp(int(std::ceil(x / width * 10)), 1, 10);
}

double intensityHandleLeft(std::optional<int> intensity, double width) {
    const double centre = intensity ? (*intensity - 0.5) / 10 * width : width / 2;
    // On a width of 300, step 3 has its centre at 75 and its left edge at 49; step 10 would start
    // at 259 and is held at 248. The maximum is taken last, so a track narrower than the handle
    // gives 0 and not a negative edge.
    return std::max(0.0, std::min(centre - kHandleWidth / 2, width - kHandleWidth));
}

std::optional<int> intensityOf(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const int number = value.toInt(&ok);
    // A value that does not convert to a number counts as no intensity.
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString SeverityPalette::label(const QVariant& intensity) const {
    return severityLabel(*T(), intensityOf(intensity));
}

QColor SeverityPalette::color(const QVariant& intensity) const {
    return severityColor(intensityOf(intensity));
}

int SeverityPalette::stepAt(double x, double width) const {
    return intensityStepAt(x, width).value_or(0);
}

double intensityNudge(double phase) {
    constexpr double swinging = 0.28;
    if (phase <= 0 || phase > swinging)
        return 0;
    const double u = phase / swinging;
    // At phase 0.035, u is 0.125: the sine is at its first peak and the shift is 6 * 0.875 = 5.25
    // pixels.
    return std::sin(4 * M_PI * u) * 6 * (1 - u);
}

double SeverityPalette::handleLeft(const QVariant& intensity, double width) const {
    return intensityHandleLeft(intensityOf(intensity), width);
}

bool SeverityPalette::reduceMotion() const {
    return ReduceMotion::isInstalled() && ReduceMotion::instance().reduced();
}

} // namespace zivazivu

#include "moc_severity_palette.cpp"
