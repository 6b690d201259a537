// One weigh-in, with the height and body-mass index when known.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QtGlobal>

#include <optional>

namespace zivazivu {

struct BmiEntry {
    // The server's; none for one not saved.
    std::optional<qint64> id;
    double weightKg = 0;
    std::optional<double> heightCm;
    std::optional<double> bmi;
    QDateTime createdAt;

    static BmiEntry fromMap(const boost::json::object& map);
    boost::json::object toJson() const;
};

} // namespace zivazivu
