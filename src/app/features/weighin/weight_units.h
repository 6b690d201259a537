// The weigh-in vocabulary: the unit a person sees weights in, the pound
// conversion, the ruler's grid, the display form of a weight and the four
// body-mass-index bands. Weights are kept and sent in kilograms.
#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace zivazivu {

class LocaleFormat;

enum class WeightUnit { kg, lb };

inline constexpr double kPoundFactor = 2.2046226218;

// "weight_unit" of the user settings: only "lb" (trimmed, any case) is pounds.
WeightUnit weightUnitFromApi(const QString& text);
// "kg" or "lb", the same in every language.
QString unitSuffix(WeightUnit unit);
double toUnit(double kilograms, WeightUnit unit);
double toKilograms(double value, WeightUnit unit);

// The nearest multiple of `step`, halves away from zero.
double snapToStep(double value, double step);
// One decimal as the interface language writes it: 72.46 gives "72,5" in
// Romanian, "72.5" in English.
QString formatWeight(double value);
// A weight kept in kilograms as its person reads it: in their unit, with one
// decimal as `format`'s language writes it, so that the weigh-in and the
// home's card show one figure for one entry.
QString shownWeight(double kilograms, WeightUnit unit, const LocaleFormat& format);

struct BmiBand {
    QString label;
    double lower = 0; // inclusive
    double upper = 0; // exclusive
    QColor color;
};

// Built at each call, so the labels follow the current language.
std::vector<BmiBand> kBmiBands();
// The band holding `bmi`; obesity for anything outside 0..100 or not a number.
BmiBand bandFor(double bmi);

} // namespace zivazivu
