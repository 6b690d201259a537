/*
 * Gives each charted measure its label and unit as maps made anew at each call, so that translated
 * texts follow the current language.
 */
#include "features/medical_history/record_sections/trend_metric.h"

#include "l10n/t.h"

namespace zivazivu {

using namespace Qt::StringLiterals;

// A metric left out here isn't lost: the measurements section falls back to its plain English
// name.
QMap<TrendMetric, QString> kMetricLabels() {
    const auto t = T();
    return {{TrendMetric::weight, t->weight()},
            {TrendMetric::bmi, t->bmi()},
            {TrendMetric::systolic, t->hiTensiuneSistolica()},
            {TrendMetric::diastolic, t->hiTensiuneDiastolica()},
            {TrendMetric::pulse, t->heartRate()},
            {TrendMetric::spo2, u"SpO₂"_s},
            {TrendMetric::temperature, t->hdTemperature()},
            {TrendMetric::steps, t->steps()},
            {TrendMetric::sleep, t->hdGroupSleep()}};
}

// Only the weight's suffix depends on the argument. BMI has an empty unit on purpose of its being
// a bare ratio in display, so callers must cope with an empty text.
QMap<TrendMetric, QString> kMetricUnits(WeightUnit weightUnit) {
    return {{TrendMetric::weight, unitSuffix(weightUnit)},
            {TrendMetric::bmi, QString()},
            {TrendMetric::systolic, u"mmHg"_s},
            {TrendMetric::diastolic, u"mmHg"_s},
            {TrendMetric::pulse, u"bpm"_s},
            {TrendMetric::spo2, u"%"_s},
            {TrendMetric::temperature, u"°C"_s},
            {TrendMetric::steps, T()->hdSteps()},
            {TrendMetric::sleep, u"h"_s}};
}

} // namespace zivazivu
