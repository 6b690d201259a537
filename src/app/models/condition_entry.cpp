/*
 * Builds condition records, and the pregnancy progress inside them, from the server's JSON. Date
 * texts go through two rules, one for moments and one for calendar days, and both start from the
 * same helper, so an absent or unparsable text gives no date. The readers throw on data they can't
 * accept, and nothing here catches it, so a caller gets a whole record or a failure.
 */
#include "models/condition_entry.h"

#include "models/iso_date_time.h"

namespace zivazivu {
namespace json {

namespace {

std::optional<IsoDateTime> parsed(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    return parseIsoDateTime(textForm(*value));
}

} // namespace

std::optional<QDateTime> conditionDateTime(const Object& object, std::string_view key) {
    const std::optional<IsoDateTime> iso = parsed(object, key);
    if (!iso)
        return std::nullopt;
    // parsed() has already found this member, so the pointer can't be null here.
    const QString text = textForm(*member(object, key));
    QDateTime utc = iso->designatedOrUtc().toUTC();
    // Drops the fraction of a second from undesignated times: "10:15:30.250" becomes 10:15:30 UTC,
    // while "10:15:30.250Z" keeps its 250 ms.
    if (!text.endsWith(u'Z') && !text.contains(u'+'))
        utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    return utc.toLocalTime();
}

std::optional<QDateTime> conditionDate(const Object& object, std::string_view key) {
    const std::optional<IsoDateTime> iso = parsed(object, key);
    if (!iso)
        return std::nullopt;
    // A designated time stays in UTC, so its calendar day doesn't depend on the device's zone:
    // "2024-03-01T23:30:00Z" remains 1 March even two hours east.
    return iso->offsetSeconds ? iso->designatedOrLocal().toUTC() : iso->designatedOrLocal();
}

} // namespace json

PregnancyInfo PregnancyInfo::fromJson(const json::Object& o) {
    PregnancyInfo p;
    p.week = json::optionalInteger(o, "week").value_or(0);
    p.day = json::optionalInteger(o, "day").value_or(0);
    p.trimester = json::optionalInteger(o, "trimester").value_or(1);
    const std::optional<QString> due = json::text(o, "due_date");
    const std::optional<IsoDateTime> iso = due ? parseIsoDateTime(*due) : std::nullopt;
    // The due date is the one field without a fallback; its absence fails the pregnancy and the
    // condition that holds it.
    if (!iso)
        throw FormatFailure("a pregnancy without a readable \"due_date\"");
    p.dueDate = iso->date;
    p.daysLeft = json::optionalInteger(o, "days_left").value_or(0);
    return p;
}

ConditionEntry ConditionEntry::fromJson(const json::Object& o) {
    ConditionEntry e;
    e.id = json::integer(o, "id");
    e.name = json::text(o, "name", QString());
    e.kind = json::text(o, "kind", QStringLiteral("illness"));
    e.status = json::text(o, "status");
    e.onsetDate = json::conditionDate(o, "onset_date");
    // The date can't tell how exact it is, so the precision comes from a second reading of the
    // same key.
    e.onsetPrecision = json::datePrecision(o, "onset_date");
    e.endDate = json::conditionDate(o, "end_date");
    e.endPrecision = json::datePrecision(o, "end_date");
    e.dueDate = json::conditionDate(o, "due_date");
    e.color = json::text(o, "color");
    e.note = json::text(o, "note");
    e.careContactId = json::optionalInteger(o, "care_contact_id");
    const json::Value* active = json::member(o, "is_active");
    // Nothing but a JSON false makes the condition inactive; an absent member or another type
    // leaves it active.
    e.isActive = !(active && active->is_bool() && !active->get_bool());
    if (const json::Value* block = json::member(o, "pregnancy"); block && block->is_object())
        e.pregnancy = PregnancyInfo::fromJson(block->get_object());
    for (const auto& [key, count] : json::objectMember(o, "link_counts"))
        e.linkCounts.append(
            {json::fromUtf8(key), count.is_null() ? 0 : json::truncatedInteger(count, key)});
    e.createdAt = json::conditionDateTime(o, "created_at");
    // The result is dropped; the call serves as a type check on a field the record doesn't keep.
    json::optionalInteger(o, "profile_id");
    return e;
}

} // namespace zivazivu
