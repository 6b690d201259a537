#include "models/vitals_entry.h"

#include "models/iso_date_time.h"
#include "models/json_typed_fields.h"
#include "models/local_times.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {

namespace {

// The first key, else the fallback when the first is absent or null.
const boost::json::value* either(const boost::json::object& map, std::string_view first,
                                 std::string_view fallback) {
    const boost::json::value* value = json::member(map, first);
    return value ? value : json::member(map, fallback);
}

// Readings carry UTC times, with or without a designator; a lower-case "z" is
// not one and a plain date is not a reading time. A text without one reads
// as if "Z" followed it: a time, no designator and no final line feed.
QDateTime readingTime(std::string_view bytes) {
    const QUtf8StringView text(bytes.data(), qsizetype(bytes.size()));
    const bool zoned = bytes.ends_with('Z') || endsInOffset(text);
    std::optional<IsoDateTime> parsed = parseIsoDateTime(text);
    if (parsed && !zoned && (!parsed->hasTime || parsed->offsetSeconds || bytes.ends_with('\n')))
        parsed.reset();
    if (!parsed)
        throw FormatFailure("not a reading time");
    return localTimeOf(zoned ? parsed->designatedOrLocal() : parsed->designatedOrUtc());
}

} // namespace

VitalsEntry VitalsEntry::fromMap(const boost::json::object& map) {
    VitalsEntry entry;
    entry.id = json::optionalWholeInteger(map, "id");
    const auto whole = [&map](std::string_view key, std::string_view fallback) -> qint64 {
        const boost::json::value* value = either(map, key, fallback);
        return value ? json::truncatedInteger(*value, key) : 0;
    };
    const auto real = [&map](std::string_view key) {
        return json::optionalReal(map, key).value_or(0.0);
    };
    entry.systolic = whole("bp_sys", "systolic");
    entry.diastolic = whole("bp_dia", "diastolic");
    entry.pulse = whole("pulse", "pulse");
    entry.spo2 = real("spo2");
    entry.temperature = real("temperature");
    entry.glucose = real("glucose");
    const std::optional<std::string_view> time = json::optionalStringBytes(map, "measured_at");
    entry.measuredAt = readingTime(time ? *time : json::stringBytes(map, "created_at"));
    entry.source = json::optionalString(map, "source").value_or(QStringLiteral("manual"));
    return entry;
}

boost::json::object VitalsEntry::toJson() const {
    boost::json::object body;
    if (systolic > 0)
        body["bp_sys"] = systolic;
    if (diastolic > 0)
        body["bp_dia"] = diastolic;
    if (pulse > 0)
        body["pulse"] = pulse;
    if (spo2 > 0)
        body["spo2"] = static_cast<qint64>(std::min(std::round(spo2), 9.0e18));
    if (temperature > 0)
        body["temperature"] = temperature;
    if (glucose > 0)
        body["glucose"] = glucose;
    return body;
}

} // namespace zivazivu
