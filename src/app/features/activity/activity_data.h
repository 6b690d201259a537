// What one load of the activity screen gathers for a period: the day
// entries, the day aggregates, the workouts and whether a device is linked.
#pragma once

#include "models/activity_entry.h"
#include "models/health_aggregate.h"
#include "models/health_record.h"
#include "widgets/health_period.h"

#include <QCoroTask>

#include <functional>
#include <vector>

namespace zivazivu {

struct ActivityData {
    std::vector<ActivityEntry> entries;      // in the server's order
    std::vector<HealthAggregate> aggregates; // one-day buckets
    std::vector<HealthRecord> workouts;      // records of kind "workout"
    bool connected = false;
};

// The requests of one load, replaceable in tests.
struct ActivitySources {
    std::function<QCoro::Task<std::vector<ActivityEntry>>(QDateTime, QDateTime, QString)> entries;
    std::function<QCoro::Task<std::vector<HealthAggregate>>(PeriodRange, QStringList)> aggregates;
    std::function<QCoro::Task<std::vector<HealthRecord>>(PeriodRange)> workouts;
    std::function<QCoro::Task<bool>()> connected;

    // Through ActivityApi, HealthApi and DevicesApi.
    static ActivitySources server();
};

// The abbreviation of the local zone at `now`, as the server reads "tz".
QString localZoneAbbreviation(const QDateTime& now);

// Runs the four requests together. A failure of the entries, aggregates or
// workouts fails the load; the device link reads as false when its fails.
QCoro::Task<ActivityData> loadActivity(PeriodRange window, ActivitySources sources);

} // namespace zivazivu
