// The measures the record charts, with their labels and units.
#pragma once

#include "features/weighin/weight_units.h"

#include <QMap>
#include <QString>

namespace zivazivu {

// In the order the series are built.
enum class TrendMetric { weight, bmi, systolic, diastolic, pulse, spo2, temperature, steps, sleep };

// Built at each call, in the current language.
QMap<TrendMetric, QString> kMetricLabels();
// Weights in `weightUnit`, the unit their series is told in.
QMap<TrendMetric, QString> kMetricUnits(WeightUnit weightUnit);

} // namespace zivazivu
