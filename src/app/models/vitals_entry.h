// One vital-sign reading of a person. Missing measurements are held as 0.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct VitalsEntry {
    std::optional<qint64> id;
    qint64 systolic = 0;
    qint64 diastolic = 0;
    qint64 pulse = 0;
    double spo2 = 0;
    double temperature = 0;
    double glucose = 0;
    QDateTime measuredAt; // local
    QString source = QStringLiteral("manual");

    // Throws json::TypeFailure or json::FormatFailure.
    static VitalsEntry fromMap(const boost::json::object& map);
    // The body of a new reading: only the measurements above zero.
    boost::json::object toJson() const;
};

} // namespace zivazivu
