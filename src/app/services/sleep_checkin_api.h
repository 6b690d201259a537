// The morning question "How did you sleep?": today's answer and a new one,
// each a "sleep_quality" record of the health-record store.
#pragma once

#include "models/health_record.h"

#include <QCoroTask>
#include <QDateTime>

#include <optional>

namespace zivazivu {

class SleepCheckinApi {
public:
    SleepCheckinApi() = delete;

    // The answer with the latest start between today's local midnights.
    static QCoro::Task<std::optional<HealthRecord>> today();
    // Creates the answer first, then deletes `previous`, whose deletion may
    // fail unnoticed: the new answer starts later, so it is today's. A failed
    // creation deletes nothing.
    static QCoro::Task<HealthRecord> save(int value, std::optional<HealthRecord> previous = {});
    // 04:00 to 11:59 local time.
    static bool isMorning(const QDateTime& time);
};

} // namespace zivazivu
