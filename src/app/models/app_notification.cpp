/*
 * Reads a notice and the record summary from JSON, and ranks the notice's counts by type. fromJson
 * keeps the data object unparsed; byType goes through it on each call, so malformed counts surface
 * there or in mainResourceType and not while the notice is being read.
 */
#include "models/app_notification.h"

#include "models/json_typed_fields.h"

namespace zivazivu {

AppNotification AppNotification::fromJson(const boost::json::object& map) {
    AppNotification notification;
    notification.id = json::integer(map, "id");
    const std::optional<QString> day = json::text(map, "day");
    // A missing or unreadable day becomes 1 January 1900 at local midnight instead of failing the
    // notice.
    notification.day = (day ? json::parseIsoPlain(*day) : std::nullopt)
                           .value_or(QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime));
    notification.title = json::text(map, "title", {});
    notification.body = json::text(map, "body");
    // Data of another kind, null included, is dropped and leaves an empty object.
    if (const boost::json::value* data = map.if_contains("data"); data && data->is_object())
        notification.data = data->get_object();
    if (const std::optional<QString> readAt = json::text(map, "read_at"))
        notification.readAt = json::parseIsoPlain(*readAt);
    return notification;
}

std::vector<std::pair<QString, qint64>> AppNotification::byType() const {
    std::vector<std::pair<QString, qint64>> counts;
    if (const json::Object* byType = json::optionalObject(data, "by_type")) {
        for (const auto& [type, count] : *byType)
            counts.emplace_back(QString::fromUtf8(type.data(), type.size()),
                                json::truncatedInteger(count, "by_type"));
    }
    return counts;
}

std::optional<QString> AppNotification::mainResourceType() const {
    std::optional<std::pair<QString, qint64>> best;
    for (auto& entry : byType()) {
        // The strict comparison keeps the earlier of equals: counts of 4, 4 and 2 give the first
        // type. Moving the entry out is fine because the list is a temporary of this loop.
        if (!best || entry.second > best->second)
            best = std::move(entry);
    }
    if (!best)
        return std::nullopt;
    return best->first;
}

HistorySummary HistorySummary::fromJson(const boost::json::object& map) {
    HistorySummary summary;
    summary.summary = json::optionalString(map, "summary").value_or(QString());
    (void)json::optionalArray(map, "facts");
    (void)json::optionalString(map, "source");
    (void)json::optionalString(map, "generated_at");
    return summary;
}

} // namespace zivazivu
