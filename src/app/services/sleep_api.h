// The active person's periods of sleep on the app server ("/sleep").
#pragma once

#include "models/sleep_entry.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace zivazivu {

class SleepApi {
public:
    SleepApi() = delete;

    // The times travel as they are held; tz is a time-zone name.
    static QCoro::Task<std::vector<SleepEntry>> list(QDateTime from, std::optional<QDateTime> to,
                                                     int limit = 50,
                                                     std::optional<QString> tz = std::nullopt);
    static QCoro::Task<SleepEntry> create(SleepEntry entry);
};

} // namespace zivazivu
