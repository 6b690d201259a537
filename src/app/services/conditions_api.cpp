/*
 * Talks to the server about conditions and the items linked to them. Every method builds its path
 * from kConditions, most of them through conditionPath(), sends one request and turns the answer
 * into models; unlink() alone returns nothing. create() takes typed fields, while update() takes
 * loose key and value pairs that wireValue() converts.
 */
#include "services/conditions_api.h"

#include "services/rest_request.h"
#include "services/wire_values.h"
#include "zivazivu_sdk/src/path_segment.h"

namespace zivazivu {

using namespace Qt::StringLiterals;
namespace {

const QString kConditions = u"/history/diseases"_s;

// conditionPath(5, "/timeline") gives "/history/diseases/5/timeline"; without a tail it is the
// condition itself.
QString conditionPath(qint64 id, const QString& tail = {}) {
    return kConditions + u'/' + rest::segment(id) + tail;
}

// Picks the JSON form by the type held in the variant. The null test comes first, because a
// variant without a value has no type to switch on and must become null, which clears a field. A
// variant holding an empty QString is not null and takes the text branch.
boost::json::value wireValue(const QVariant& value) {
    if (value.isNull())
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::QDate:
        return wire::dateOrNull(value.toDate());
    // Both integer widths are widened to 64 bits, so a plain int literal in the changes also stays
    // a JSON number.
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Bool:
        return value.toBool();
    // A type without a case above is sent as its text form, so a new kind of value may need its
    // own case.
    default:
        return json::toJson(value.toString());
    }
}

} // namespace

QCoro::Task<std::vector<ConditionEntry>> ConditionsApi::list(QString kind) {
    QueryItems query;
    rest::addText(query, "kind", kind);
    const RestAnswer answer =
        co_await rest::send(RestRequest("GET", kConditions, std::move(query)));
    co_return rest::readList<ConditionEntry>(answer.body);
}

QCoro::Task<ConditionEntry> ConditionsApi::get(qint64 id) {
    const RestAnswer answer = co_await rest::send(RestRequest("GET", conditionPath(id)));
    co_return rest::readObject<ConditionEntry>(answer.body);
}

// Name and kind are always sent; an optional field that is absent leaves its key out. Nothing is
// sent as null for a missing field, unlike in update(), where null has a meaning.
QCoro::Task<ConditionEntry> ConditionsApi::create(ConditionInput c) {
    boost::json::object body{{"name", json::toJson(c.name.trimmed())},
                             {"kind", json::toJson(c.kind)}};
    if (c.status)
        body["status"] = json::toJson(*c.status);
    if (c.onsetDate)
        body["onset_date"] = wire::dateOrNull(c.onsetDate);
    if (c.endDate)
        body["end_date"] = wire::dateOrNull(c.endDate);
    if (c.dueDate)
        body["due_date"] = wire::dateOrNull(c.dueDate);
    if (c.color)
        body["color"] = json::toJson(*c.color);
    // A missing note and one of spaces alone both trim to empty and are not sent; "  left knee "
    // goes out as "left knee".
    if (const QString note = c.note.value_or(QString()).trimmed(); !note.isEmpty())
        body["note"] = json::toJson(note);
    if (c.careContactId)
        body["care_contact_id"] = *c.careContactId;
    const RestAnswer answer =
        co_await rest::send(RestRequest("POST", kConditions, {}, std::move(body)));
    co_return rest::readObject<ConditionEntry>(answer.body);
}

QCoro::Task<ConditionEntry> ConditionsApi::update(qint64 id, ConditionChanges changes) {
    boost::json::object body;
    // A key given twice keeps its last value, because the assignment overwrites the earlier one. A
    // pair of "note" and an empty QVariant gives "note": null.
    for (const auto& [key, value] : changes)
        body[key.toStdString()] = wireValue(value);
    const RestAnswer answer =
        co_await rest::send(RestRequest("PATCH", conditionPath(id), {}, std::move(body)));
    co_return rest::readObject<ConditionEntry>(answer.body);
}

QCoro::Task<std::vector<ConditionTimelineItem>> ConditionsApi::timeline(qint64 id) {
    const RestAnswer answer =
        co_await rest::send(RestRequest("GET", conditionPath(id, u"/timeline"_s)));
    co_return rest::readList<ConditionTimelineItem>(answer.body);
}

// Answers with a list of timeline items, so a caller can use the result without a further request.
QCoro::Task<std::vector<ConditionTimelineItem>> ConditionsApi::link(qint64 id, QString type,
                                                                    qint64 itemId) {
    boost::json::object body{{"entity_type", json::toJson(type)}, {"entity_id", itemId}};
    const RestAnswer answer = co_await rest::send(
        RestRequest("POST", conditionPath(id, u"/links"_s), {}, std::move(body)));
    co_return rest::readList<ConditionTimelineItem>(answer.body);
}

// Names the item in the path, where link() names it in the body. No items come back, so a caller
// showing the timeline has to read it again.
QCoro::Task<void> ConditionsApi::unlink(qint64 id, QString type, qint64 itemId) {
    // The type comes from the server: it must stay one path segment.
    co_await rest::remove(
        conditionPath(id, u"/links/"_s + sdk::pathSegment(type) + u'/' + rest::segment(itemId)));
}

// Here the type is a query value, not a path segment as in unlink().
QCoro::Task<std::vector<ConditionTimelineItem>> ConditionsApi::candidates(qint64 id, QString type) {
    QueryItems query{{"type", json::toJson(type)}};
    const RestAnswer answer = co_await rest::send(
        RestRequest("GET", conditionPath(id, u"/candidates"_s), std::move(query)));
    co_return rest::readList<ConditionTimelineItem>(answer.body);
}

QCoro::Task<ConditionSummary> ConditionsApi::summary(qint64 id, bool refresh) {
    QueryItems query;
    // The key is sent only to ask for a refresh; there is no "refresh=false".
    if (refresh)
        query["refresh"] = "true";
    const RestAnswer answer =
        co_await rest::send(RestRequest("GET", conditionPath(id, u"/summary"_s), std::move(query)));
    co_return rest::readObject<ConditionSummary>(answer.body);
}

} // namespace zivazivu
