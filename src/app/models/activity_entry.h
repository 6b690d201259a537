// The steps and activity of one day.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct ActivityEntry {
    QDateTime date; // a plain date stays a local date
    std::optional<qint64> steps;
    std::optional<qint64> distanceM;
    std::optional<qint64> calories;
    std::optional<qint64> activityScore;
    QString source = QStringLiteral("manual");
    std::optional<QString> deviceId;
    QDateTime createdAt;

    static ActivityEntry fromMap(const boost::json::object& map);
    boost::json::object toJson() const;
};

} // namespace zivazivu
