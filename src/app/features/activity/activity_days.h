// The activity screen's arithmetic: one value per local day from the
// entries, the day the card shows and the steps chart's average.
#pragma once

#include "models/activity_entry.h"
#include "models/health_aggregate.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace zivazivu {

struct ActivityDay {
    qint64 steps = 0;
    std::optional<qint64> distanceM;
    std::optional<qint64> calories;
    QString source;
};

// A device entry beats a manual one and a device entry with fewer steps; the
// first manual entry of a day is the only one kept.
std::map<QDate, ActivityDay> activityDays(const std::vector<ActivityEntry>& entries);

// Today for the today period or without any value, else the latest day
// holding one.
QDate shownDay(const std::map<QDate, ActivityDay>& days, bool todayPeriod, const QDate& today);

// The sum of a metric's buckets of that day, rounded; none without a bucket.
std::optional<qint64> daySum(const std::vector<HealthAggregate>& aggregates, const QString& metric,
                             const QDate& day);

struct StepsSeries {
    std::vector<std::pair<QDate, qint64>> days; // oldest first
    std::optional<qint64> average;              // over the days with steps
};

StepsSeries stepsSeries(const std::map<QDate, ActivityDay>& days, const QDate& first,
                        const QDate& today);

} // namespace zivazivu
