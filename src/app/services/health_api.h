// The app server's health-record store: single records uploaded from a watch
// or phone or entered by hand, and aggregates of device samples per bucket.
// Keeps no state: each call is one request.
#pragma once

#include "models/health_aggregate.h"
#include "models/health_record.h"

#include <boost/json.hpp>

#include <QCoroTask>
#include <QDateTime>
#include <QStringList>

#include <optional>
#include <vector>

namespace zivazivu {

struct NewHealthRecord {
    QString kind;
    QDateTime startAt;
    std::optional<QDateTime> endAt = {};
    std::optional<double> value = {};
    std::optional<QString> unit = {};
    std::optional<boost::json::object> data = {};
};

class HealthApi {
public:
    HealthApi() = delete;

    static QCoro::Task<std::vector<HealthRecord>> records(std::optional<QDateTime> from,
                                                          QStringList kinds,
                                                          std::optional<QDateTime> to = {},
                                                          int limit = 200);
    // bucket: "4h" or "day".
    static QCoro::Task<std::vector<HealthAggregate>> aggregates(std::optional<QDateTime> from,
                                                                QStringList metrics, QString bucket,
                                                                std::optional<QDateTime> to = {});
    // The stored record.
    static QCoro::Task<HealthRecord> createRecord(NewHealthRecord record);
    static QCoro::Task<void> deleteRecord(qint64 id);
};

} // namespace zivazivu
