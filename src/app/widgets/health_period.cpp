/*
 * Counts today as one of the period's days, hence 1 - days: a Week on the 10th starts on the 4th.
 */
#include "widgets/health_period.h"

namespace zivazivu {

PeriodRange healthPeriodRange(HealthPeriod::Value period, const QDateTime& now) {
    const int days = period == HealthPeriod::Month ? 30 : period == HealthPeriod::Week ? 7 : 1;
    return {now.date().addDays(1 - days).startOfDay(), now};
}

} // namespace zivazivu

#include "moc_health_period.cpp"
