/*
 * Converts one day of activity between JSON and the struct. The two directions are not mirror
 * images: toJson leaves out createdAt, and a count that is not held is omitted rather than sent as
 * null.
 */
#include "models/activity_entry.h"

#include "models/json_typed_fields.h"
#include "models/server_time.h"

namespace zivazivu {

ActivityEntry ActivityEntry::fromMap(const boost::json::object& map) {
    ActivityEntry entry;
    entry.date = parseServerTime(json::string(map, "date"));
    entry.steps = json::optionalWholeInteger(map, "steps");
    entry.distanceM = json::optionalWholeInteger(map, "distance_m");
    entry.calories = json::optionalWholeInteger(map, "calories");
    entry.activityScore = json::optionalWholeInteger(map, "activity_score");
    entry.source = json::string(map, "source");
    entry.deviceId = json::optionalString(map, "device_id");
    entry.createdAt = parseServerTime(json::string(map, "created_at"));
    (void)json::optionalWholeInteger(map, "id");
    (void)json::optionalString(map, "user_name");
    (void)json::optionalString(map, "user_email");
    return entry;
}

boost::json::object ActivityEntry::toJson() const {
    // Only the calendar day is sent, so a time of day in date is lost: 5 March 2024 14:30 goes out
    // as 2024-03-05.
    boost::json::object body{{"date", json::toJson(date.toString(QStringLiteral("yyyy-MM-dd")))}};
    const std::pair<const char*, const std::optional<qint64>&> counts[] = {
        {"steps", steps},
        {"distance_m", distanceM},
        {"calories", calories},
        {"activity_score", activityScore},
    };
    for (const auto& [key, value] : counts) {
        // Tests for presence, not for the number: a count of 0 is still sent.
        if (value)
            body[key] = *value;
    }
    body["source"] = json::toJson(source);
    if (deviceId)
        body["device_id"] = json::toJson(*deviceId);
    return body;
}

} // namespace zivazivu
