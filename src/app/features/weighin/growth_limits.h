// Where a child's weight, height and body-mass index lie against the WHO
// growth percentiles for the age and sex, and the short age label.
#pragma once

#include "features/weighin/weight_units.h"

#include <QDate>
#include <QString>

#include <optional>

namespace zivazivu {

struct WeightLimits {
    double p3 = 0;
    double p15 = 0;
    double p50 = 0;
    double p85 = 0;
    double p97 = 0;
    QString kind; // "boy", "girl" or "child" (sex unknown: both merged)

    friend bool operator==(const WeightLimits&, const WeightLimits&) = default;
};

// Completed months from `birth` to `today`; negative for a later birth.
int monthsOld(QDate birth, QDate today);

// The limits for a person born on `birth` as of `today`; none without a
// birth date or past the table's last month (120, 228, 228).
std::optional<WeightLimits> whoWeightLimits(std::optional<QDate> birth,
                                            std::optional<QString> gender, QDate today);
std::optional<WeightLimits> whoHeightLimits(std::optional<QDate> birth,
                                            std::optional<QString> gender, QDate today);
std::optional<WeightLimits> whoBmiLimits(std::optional<QDate> birth, std::optional<QString> gender,
                                         QDate today);

// "23 mo" below two years, "2 y" from then on.
QString whoAgeLabel(QDate birth, QDate today);

// One measure drawn against its limits, as the band shows it.
enum class LimitsMeasure { weight, height, bmi };
enum class LimitsStatus { below, inside, above };

struct LimitsBandView {
    QString headline;
    LimitsStatus status = LimitsStatus::inside;
    // Places on the bar, 0..1 of its width.
    double p3 = 0;
    double p15 = 0;
    double p50 = 0;
    double p85 = 0;
    double p97 = 0;
    double value = 0;
    QString p3Text;
    QString p50Text;
    QString p97Text;
};

// `value` is in `unit` for the weight (compared in kilograms), centimetres
// for the height and kg/m² for the index.
LimitsBandView limitsBand(const WeightLimits& limits, LimitsMeasure measure, double value,
                          WeightUnit unit, const QString& ageLabel);
QString limitsStatusText(LimitsStatus status);

} // namespace zivazivu
