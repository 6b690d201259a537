/*
 * Builds a record from one JSON object and derives its length in minutes.
 */
#include "models/health_record.h"

#include "models/json_fields.h"
#include "models/server_time.h"

namespace zivazivu {

std::optional<qint64> HealthRecord::durationMin() const {
    if (!end)
        return std::nullopt;
    // 90 seconds give 1, and an end 90 seconds before the start gives -1.
    return start.secsTo(*end) / 60;
}

HealthRecord HealthRecord::fromMap(const boost::json::object& map) {
    HealthRecord record;
    record.id = json::integer(map, "id");
    record.kind = json::string(map, "kind");
    record.start = parseServerTime(json::string(map, "start_at"));
    if (const std::optional<QString> end = json::optionalString(map, "end_at"))
        record.end = parseServerTime(*end);
    record.value = json::optionalReal(map, "value");
    record.unit = json::optionalString(map, "unit");
    // Missing or null data becomes an empty object, whereas a missing id, kind or start_at fails
    // the read.
    record.data = json::objectMember(map, "data");
    record.source = json::optionalString(map, "source").value_or(QString());
    return record;
}

} // namespace zivazivu
