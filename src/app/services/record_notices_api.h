// The record page's unread notifications ("/notifications") and the
// server-written summary of the record ("/history/summary").
#pragma once

#include "models/app_notification.h"

#include <QCoroTask>

#include <vector>

namespace zivazivu {

class NotificationsApi {
public:
    NotificationsApi() = delete;

    static QCoro::Task<std::vector<AppNotification>> list();
    static QCoro::Task<void> markRead(qint64 id);
};

class HistorySummaryApi {
public:
    HistorySummaryApi() = delete;

    static QCoro::Task<HistorySummary> fetch();
};

} // namespace zivazivu
