// What one load of the sleep screen gathers for a period: the sleep entries
// and whether a device is linked.
#pragma once

#include "models/sleep_entry.h"
#include "widgets/health_period.h"

#include <QCoroTask>

#include <functional>
#include <vector>

namespace zivazivu {

struct SleepData {
    std::vector<SleepEntry> entries; // in the server's order
    bool connected = false;
};

// The requests of one load, replaceable in tests.
struct SleepSources {
    std::function<QCoro::Task<std::vector<SleepEntry>>(QDateTime, QDateTime, QString)> entries;
    std::function<QCoro::Task<bool>()> connected;

    // Through SleepApi and DevicesApi.
    static SleepSources server();
};

// Both requests together; the window starts 12 hours early, so that a night
// begun the evening before the first day is inside it. A failure of the
// entries fails the load; the device link reads as false when it fails.
QCoro::Task<SleepData> loadSleep(PeriodRange window, SleepSources sources);

} // namespace zivazivu
