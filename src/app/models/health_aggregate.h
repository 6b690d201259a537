// One bucket of one metric that the server aggregates from device samples,
// over 4 hours or one day.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct HealthAggregate {
    QString metric;
    QDateTime start; // local
    std::optional<double> min;
    std::optional<double> avg;
    std::optional<double> max;
    std::optional<double> sum;
    qint64 count = 0;
    QString unit;
    QString source;

    // Local midnight of the bucket's start day.
    QDateTime day() const;

    // The bucket's "id", "period" and "period_end" are checked and dropped.
    // Throws TypeFailure or FormatFailure.
    static HealthAggregate fromMap(const boost::json::object& map);
};

} // namespace zivazivu
