/*
 * Converts weights between kilograms and the person's unit, rounds and writes them, and finds the
 * band of a body-mass index. Conversion and formatting are separate steps: formatWeight expects a
 * value already in the shown unit, while shownWeight converts first.
 */
#include "features/weighin/weight_units.h"

#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <cmath>

namespace zivazivu {

WeightUnit weightUnitFromApi(const QString& text) {
    return text.trimmed().toLower() == u"lb" ? WeightUnit::lb : WeightUnit::kg;
}

QString unitSuffix(WeightUnit unit) {
    return unit == WeightUnit::lb ? QStringLiteral("lb") : QStringLiteral("kg");
}

double toUnit(double kilograms, WeightUnit unit) {
    return unit == WeightUnit::lb ? kilograms * kPoundFactor : kilograms;
}

double toKilograms(double value, WeightUnit unit) {
    return unit == WeightUnit::lb ? value / kPoundFactor : value;
}

double snapToStep(double value, double step) {
    // With a step of 0.1, 72.46 becomes 725 steps, so 72.5. The step must not be zero.
    return std::round(value / step) * step;
}

QString formatWeight(double value) {
    return LocaleFormat::current().number(value, 1, 1);
}

QString shownWeight(double kilograms, WeightUnit unit, const LocaleFormat& format) {
    return format.number(toUnit(kilograms, unit), 1, 1);
}

std::vector<BmiBand> kBmiBands() {
    const auto t = T();
    // Each upper bound repeats as the next lower bound, so no index falls between bands, and 25
    // belongs to the third. bandFor relies on the last entry as its fallback.
    return {{t->bcSubponderal(), 0, 18.5, QColor(0x60A5FA)},
            {QStringLiteral("Normal"), 18.5, 25, QColor(0x10B981)},
            {t->bcSupraponderal(), 25, 30, QColor(0xF59E0B)},
            {t->bcObezitate(), 30, 100, QColor(0xEF4444)}};
}

BmiBand bandFor(double bmi) {
    std::vector<BmiBand> bands = kBmiBands();
    for (BmiBand& band : bands) {
        // NaN fails both comparisons in each band and so reaches the fallback.
        if (band.lower <= bmi && bmi < band.upper)
            return std::move(band);
    }
    return std::move(bands.back());
}

} // namespace zivazivu
