/*
 * Reads a symptom series and its notes from server JSON into plain structs, then answers two
 * questions about the result: the latest recorded severity, and whether the user closed the
 * series.
 */
#include "models/symptom_series_entry.h"

#include "models/server_time.h"

namespace zivazivu {
namespace {

// A missing value has no text that parses, so it fails like a bad one.
QDateTime requiredServerTime(const json::Object& o, std::string_view key) {
    const json::Value* value = json::member(o, key);
    return parseServerTime(value ? json::textForm(*value) : QStringLiteral("null"));
}

} // namespace

SeriesNote SeriesNote::fromJson(const json::Object& o) {
    // The value is dropped, as SeriesNote has no field for it; the read can matter only by
    // failing.
    json::integer(o, "id");
    return SeriesNote{.at = requiredServerTime(o, "at"),
                      .severity = json::optionalInteger(o, "severity")};
}

SymptomSeriesEntry SymptomSeriesEntry::fromJson(const json::Object& o) {
    SymptomSeriesEntry s;
    s.id = json::integer(o, "id");
    s.name = json::text(o, "name", QString());
    s.code = json::text(o, "code");
    s.status = json::text(o, "status", s.status);
    s.startedAt = requiredServerTime(o, "started_at");
    s.lastAt = requiredServerTime(o, "last_at");
    // The parsed time is dropped too: closedByUser works from status and closedBy alone.
    parseServerTimeOrNull(o.if_contains("closed_at"));
    s.closedBy = json::text(o, "closed_by");
    s.needsCheck = json::flag(o, "needs_check");
    for (const json::Object* note : json::objects(o, "notes", json::NonObjects::Skip))
        s.notes.push_back(SeriesNote::fromJson(*note));
    if (const json::Value* ids = json::member(o, "condition_ids")) {
        if (!ids->is_array())
            throw TypeFailure("condition_ids: expected an array");
        for (const json::Value& id : ids->get_array())
            s.conditionIds.push_back(json::truncatedInteger(id, "condition_ids"));
    }
    return s;
}

std::optional<qint64> SymptomSeriesEntry::lastSeverity() const {
    // Scans from the back, so notes must stay in time order, oldest first: severities 3, 5, none
    // give 5.
    for (auto it = notes.rbegin(); it != notes.rend(); ++it)
        if (it->severity)
            return it->severity;
    return std::nullopt;
}

bool SymptomSeriesEntry::closedByUser() const {
    // A leftover closedBy of "user" on a series whose status is "open" does not count.
    return status != QStringLiteral("open") && closedBy == QStringLiteral("user");
}

} // namespace zivazivu
