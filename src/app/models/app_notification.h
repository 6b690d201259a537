// An unread in-app notice of new data in the record.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

struct AppNotification {
    qint64 id = 0;
    QDateTime day;
    QString title;
    std::optional<QString> body;
    boost::json::object data;
    std::optional<QDateTime> readAt;

    static AppNotification fromJson(const boost::json::object& map);

    // The counts per FHIR resource type under "by_type" of the data, in the
    // answer's order; throws json::TypeFailure when they are malformed.
    std::vector<std::pair<QString, qint64>> byType() const;
    // The type with the largest count, the first of equals.
    std::optional<QString> mainResourceType() const;
};

// The server-written text summary of the record.
struct HistorySummary {
    QString summary;

    static HistorySummary fromJson(const boost::json::object& map);
};

} // namespace zivazivu
