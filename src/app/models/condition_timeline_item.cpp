/*
 * Reads one item of a condition's timeline. Its date follows the conditionDateTime rule, so it
 * ends up in local time, and an unreadable one leaves the item undated instead of failing it.
 */
#include "models/condition_timeline_item.h"

#include "models/condition_entry.h"

namespace zivazivu {

ConditionTimelineItem ConditionTimelineItem::fromJson(const json::Object& o) {
    ConditionTimelineItem item;
    item.type = json::text(o, "type", QStringLiteral("symptom"));
    item.id = json::integer(o, "id");
    item.title = json::text(o, "title", QString());
    item.date = json::conditionDateTime(o, "date");
    item.subtitle = json::text(o, "subtitle");
    item.severity = json::optionalInteger(o, "severity");
    item.upcoming = json::flag(o, "upcoming");
    return item;
}

} // namespace zivazivu
