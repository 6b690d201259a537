// The records the app server keeps for one pregnancy condition
// ("/history/diseases/{id}/pregnancy"): the overview, and adding and
// removing its logs.
#pragma once

#include "models/pregnancy_overview.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct PregnancyLogInput {
    std::optional<QString> key{};
    std::optional<QDateTime> startedAt{};
    std::optional<QDateTime> endedAt{};
    std::optional<qint64> count{};
};

class PregnancyApi {
public:
    static QCoro::Task<PregnancyOverview> overview(qint64 conditionId);
    // Members go out in the order kind, key, started_at, ended_at, count,
    // each only when given; times in UTC with milliseconds.
    static QCoro::Task<PregnancyLog> addLog(qint64 conditionId, QString kind,
                                            PregnancyLogInput log = {});
    static QCoro::Task<void> deleteLog(qint64 conditionId, qint64 logId);
};

} // namespace zivazivu
