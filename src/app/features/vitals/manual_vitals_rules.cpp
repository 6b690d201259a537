/*
 * Carries typed vital signs from text to a sendable entry: parseTyped reads each field,
 * vitalsCheckMessage judges the set, and typedEntry and vitalsStreakLabel use the accepted values.
 * An absent value stays an empty optional until typedEntry writes it as 0.
 */
#include "features/vitals/manual_vitals_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"

#include <cmath>
#include <stdexcept>

namespace zivazivu {

namespace {

// An absent value is never outside, and both limits are allowed.
bool outside(const std::optional<double>& value, double low, double high) {
    return value && (*value < low || *value > high);
}

qint64 wholeOf(const std::optional<double>& value) {
    if (!value)
        return 0;
    const double rounded = std::round(*value);
    // Converting a double that qint64 cannot hold is undefined behaviour, so the limit sits a
    // little below 2^63, about 9.22e18.
    if (!std::isfinite(rounded) || std::abs(rounded) >= 9.0e18)
        throw std::range_error("not a whole number in range");
    return qint64(rounded);
}

// Whole numbers without decimals, others with exactly one.
QString labelNumber(double value) {
    const int digits = value == std::trunc(value) ? 0 : 1;
    return LocaleFormat::current().number(value, digits, digits);
}

} // namespace

std::optional<double> parseTyped(const QString& text) {
    QString cleaned = text.trimmed();
    // "36,6" reads as 36.6, but "1.234,5" becomes "1.234.5" and is refused.
    cleaned.replace(u',', u'.');
    bool ok = false;
    const double value = cleaned.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Each failing check overwrites the message before it. With systolic 300 alone, the range message
// replaces the one asking for both pressures.
std::optional<QString> vitalsCheckMessage(const TypedVitals& v, const AppLocalizations& t) {
    std::optional<QString> message;
    if (v.systolic.has_value() != v.diastolic.has_value())
        message = t.vsTensiuneaAreNevoieDeAmbele();
    if (v.systolic && (*v.systolic < 60 || *v.systolic > 260 || outside(v.diastolic, 30, 160)))
        message = t.vsTensiuneRange();
    if (outside(v.pulse, 30, 220))
        message = t.vsPuls30220Bpm();
    if (outside(v.spo2, 50, 100))
        message = QStringLiteral("SpO₂: 50–100 %.");
    if (outside(v.temperature, 30, 45))
        message = t.vsTemperatura3045C();
    if (outside(v.glucose, 10, 1000))
        message = t.vsGlicemieRange();
    // Diastolic is not among the values tested, so alone it ends with this message.
    if (!v.systolic && !v.pulse && !v.spo2 && !v.temperature && !v.glucose)
        message = t.vsCompleteazaCelPutinOValoare();
    return message;
}

VitalsEntry typedEntry(const TypedVitals& values, const QDateTime& now) {
    VitalsEntry entry;
    entry.systolic = wholeOf(values.systolic);
    entry.diastolic = wholeOf(values.diastolic);
    entry.pulse = wholeOf(values.pulse);
    entry.spo2 = values.spo2.value_or(0);
    entry.temperature = values.temperature.value_or(0);
    entry.glucose = values.glucose.value_or(0);
    entry.measuredAt = now;
    entry.source = QStringLiteral("manual");
    return entry;
}

QString vitalsStreakLabel(const TypedVitals& v, const AppLocalizations& t) {
    // The first measurement present wins: 120 over 80 with pulse 70 gives only the pressure label.
    if (v.systolic && v.diastolic)
        return t.vsTensiuneVal(labelNumber(*v.systolic), labelNumber(*v.diastolic));
    if (v.pulse)
        return t.vsPulsBpm(labelNumber(*v.pulse));
    if (v.spo2)
        return QStringLiteral("SpO₂ ") + labelNumber(*v.spo2) + QStringLiteral(" %");
    if (v.temperature)
        return t.vsTemperaturaP1C(labelNumber(*v.temperature));
    if (v.glucose)
        return t.vsGlicemieVal(labelNumber(*v.glucose));
    return t.isMasuratoare();
}

} // namespace zivazivu
