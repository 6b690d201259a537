#include "standin/notice_share_routes.h"

#include "standin/json_io.h"

#include <QUuid>

namespace zivazivu::standin {

namespace {

const boost::json::object& seedObject(PersonRecords& records, std::string_view collection) {
    static const boost::json::object empty;
    const boost::json::value* value = records.store().find(collection);
    return value && value->is_object() ? value->as_object() : empty;
}

bool unread(const boost::json::object& notice, const http::Request&, PersonRecords&) {
    const boost::json::value* readAt = notice.if_contains("read_at");
    return !readAt || readAt->is_null();
}

void markRead(http::Exchange& exchange, const PathParams& params, PersonRecords& records) {
    const qint64 id = params.value(QStringLiteral("id")).toLongLong();
    records.entry("notifications", records.holderOf("notifications", exchange.request(), id),
                  id)["read_at"] = toJson(records.nowText());
    respondJson(exchange, 200, {{"ok", true}});
}

void summary(http::Exchange& exchange, PersonRecords& records) {
    const std::string person = std::to_string(records.personOf(exchange.request()));
    const boost::json::value* found = seedObject(records, "history_summary").if_contains(person);
    respondJson(exchange, 200, found ? *found : boost::json::object{{"summary", nullptr}});
}

void completeShare(boost::json::object& link, PersonRecords& records) {
    const boost::json::value* days = link.if_contains("days");
    const qint64 valid = days && days->is_number() ? days->to_number<qint64>() : 30;
    if (valid < 1 || valid > 365)
        throw HttpError(422, {{"error", "invalid_days"}});
    link.erase("days");
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    link["url"] = toJson(QStringLiteral("https://zivazivu.test/s/") + token);
    link["expires_at"] = toJson(
        records.now().toUTC().addDays(valid).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    link["views"] = 0;
    link["active"] = true;
}

// The importable rows of a bundle: the resource types the record keeps.
boost::json::array importRows(const boost::json::object& body) {
    static const QHash<QString, QString> kinds{
        {QStringLiteral("AllergyIntolerance"), QStringLiteral("allergy")},
        {QStringLiteral("Immunization"), QStringLiteral("immunization")},
        {QStringLiteral("Condition"), QStringLiteral("condition")},
        {QStringLiteral("MedicationStatement"), QStringLiteral("medication")},
        {QStringLiteral("Observation"), QStringLiteral("lab")},
    };
    const boost::json::value* bundle = body.if_contains("bundle");
    const boost::json::value* entries =
        bundle && bundle->is_object() ? bundle->as_object().if_contains("entry") : nullptr;
    if (!entries || !entries->is_array())
        throw HttpError(422, {{"error", "not_a_bundle"}});
    boost::json::array rows;
    qint64 key = 0;
    for (const boost::json::value& entry : entries->as_array()) {
        const boost::json::value* resource =
            entry.is_object() ? entry.as_object().if_contains("resource") : nullptr;
        if (!resource || !resource->is_object())
            continue;
        const QString type = textOf(resource->as_object(), "resourceType");
        boost::json::object row{{"key", ++key}, {"resource_type", toJson(type)}};
        const boost::json::value* code = resource->as_object().if_contains("code");
        const boost::json::value* text =
            code && code->is_object() ? code->as_object().if_contains("text") : nullptr;
        row["label"] = text && text->is_string() ? *text : boost::json::value(toJson(type));
        if (kinds.contains(type)) {
            row["kind"] = toJson(kinds.value(type));
        } else {
            row["kind"] = "skipped";
            row["reason"] = "Tip de resursă neacceptat";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void importPreview(http::Exchange& exchange) {
    const boost::json::array rows = importRows(requestObject(exchange.request()));
    qint64 importable = 0;
    for (const boost::json::value& row : rows)
        importable += row.as_object().at("kind") != "skipped";
    respondJson(exchange, 200,
                {{"source", "Fișier FHIR"},
                 {"bundle_type", "collection"},
                 {"items", rows},
                 {"importable", importable},
                 {"skipped", static_cast<qint64>(rows.size()) - importable}});
}

void importApply(http::Exchange& exchange) {
    const boost::json::object body = requestObject(exchange.request());
    const boost::json::value* select = body.if_contains("select");
    if (!select || !select->is_array())
        throw HttpError(422, {{"error", "select_required"}});
    boost::json::object byKind;
    qint64 added = 0;
    for (const boost::json::value& row : importRows(body)) {
        const boost::json::object& r = row.as_object();
        const bool chosen =
            std::any_of(select->as_array().begin(), select->as_array().end(),
                        [&](const boost::json::value& k) { return k == r.at("key"); });
        if (!chosen || r.at("kind") == "skipped")
            continue;
        const std::string kind(r.at("kind").as_string());
        byKind[kind] = (byKind.contains(kind) ? byKind[kind].as_int64() : 0) + 1;
        ++added;
    }
    respondJson(exchange, 200, {{"added", added}, {"by_kind", byKind}, {"skipped", nullptr}});
}

} // namespace

void addNoticeShareRoutes(Router& router, PersonRecords& records) {
    addCollectionRoutes(router, records,
                        {"notifications", QStringLiteral("/notifications"), false, {}, {}, unread});
    router.add("POST", QStringLiteral("/notifications/{id}/read"),
               [&records](http::Exchange& exchange, const PathParams& params) {
                   markRead(exchange, params, records);
               });
    router.add(
        "GET", QStringLiteral("/history/summary"),
        [&records](http::Exchange& exchange, const PathParams&) { summary(exchange, records); });
    addCollectionRoutes(router, records,
                        {"shares", QStringLiteral("/shares"), false, completeShare});
    router.add("POST", QStringLiteral("/import/fhir/preview"),
               [](http::Exchange& exchange, const PathParams&) { importPreview(exchange); });
    router.add("POST", QStringLiteral("/import/fhir/apply"),
               [](http::Exchange& exchange, const PathParams&) { importApply(exchange); });
}

} // namespace zivazivu::standin
