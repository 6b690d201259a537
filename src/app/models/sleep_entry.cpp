/*
 * Reads a period of sleep strictly from the server's map and builds the body to send. The two are
 * no mirror images: reading converts both times to local time, while the body writes them as held
 * and leaves out the duration.
 */
#include "models/sleep_entry.h"

#include "models/json_typed_fields.h"
#include "models/server_time.h"

namespace zivazivu {

SleepEntry SleepEntry::fromMap(const boost::json::object& map) {
    SleepEntry entry;
    entry.start = parseServerTime(json::string(map, "start_at"));
    entry.end = parseServerTime(json::string(map, "end_at"));
    entry.durationMin = json::wholeInteger(map, "duration_min");
    entry.qualityScore = json::optionalWholeInteger(map, "quality_score");
    entry.stagesJson = json::optionalString(map, "stages_json");
    entry.source = json::string(map, "source");
    // The reads after this one discard their results but still check the fields: a created_at that
    // does not parse throws and rejects the whole entry.
    entry.deviceId = json::optionalString(map, "device_id");
    (void)json::optionalWholeInteger(map, "id");
    (void)json::optionalString(map, "user_name");
    (void)json::optionalString(map, "user_email");
    (void)parseServerTime(json::string(map, "created_at"));
    return entry;
}

boost::json::object SleepEntry::toJson() const {
    boost::json::object body{
        {"start_at", json::toJson(json::isoAsHeld(start))},
        {"end_at", json::toJson(json::isoAsHeld(end))},
    };
    // Unset optional values are left out of the body, not sent as null.
    if (qualityScore)
        body["quality_score"] = *qualityScore;
    if (stagesJson)
        body["stages_json"] = json::toJson(*stagesJson);
    body["source"] = json::toJson(source);
    if (deviceId)
        body["device_id"] = json::toJson(*deviceId);
    return body;
}

} // namespace zivazivu
