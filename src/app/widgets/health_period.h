// The periods of the health screens and the time span each covers.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

namespace HealthPeriod {
Q_NAMESPACE
QML_ELEMENT
enum Value { Today, Week, Month };
Q_ENUM_NS(Value)
} // namespace HealthPeriod

struct PeriodRange {
    QDateTime from;
    QDateTime to;
};

// From the local midnight that lies 0, 6 or 29 calendar days before today
// (a day of 23 or 25 hours still counts as one) to `now`.
PeriodRange healthPeriodRange(HealthPeriod::Value period, const QDateTime& now);

} // namespace zivazivu
