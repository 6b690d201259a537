// One timestamped record of the health-record store (a workout, an ECG, a
// meal, a wrist temperature …), as the phone uploads it or the user enters it.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct HealthRecord {
    qint64 id = 0;
    QString kind;
    QDateTime start; // local
    std::optional<QDateTime> end;
    std::optional<double> value;
    std::optional<QString> unit;
    boost::json::object data;
    QString source;

    // Whole minutes from start to end, truncated; none without an end.
    std::optional<qint64> durationMin() const;
    bool isManual() const { return source == u"manual"; }

    // Throws TypeFailure or FormatFailure.
    static HealthRecord fromMap(const boost::json::object& map);
};

} // namespace zivazivu
