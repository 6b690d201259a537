// The active person's daily activity on the app server ("/activity").
#pragma once

#include "models/activity_entry.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace zivazivu {

class ActivityApi {
public:
    ActivityApi() = delete;

    static QCoro::Task<std::vector<ActivityEntry>>
    list(std::optional<QDateTime> from = std::nullopt, std::optional<QDateTime> to = std::nullopt,
         int limit = 50, std::optional<QString> tz = std::nullopt);
    static QCoro::Task<ActivityEntry> create(ActivityEntry entry);
};

} // namespace zivazivu
