// One period of sleep.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct SleepEntry {
    QDateTime start;
    QDateTime end;
    qint64 durationMin = 0;
    std::optional<qint64> qualityScore;
    std::optional<QString> stagesJson; // the stages as JSON text, unparsed
    QString source = QStringLiteral("manual");
    std::optional<QString> deviceId;

    static SleepEntry fromMap(const boost::json::object& map);
    // The times as held: a period entered by hand travels in local wall time.
    boost::json::object toJson() const;
};

} // namespace zivazivu
