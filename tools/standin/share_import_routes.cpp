/*
 * Hands out expiring links to a person's summary, serves the page behind each link, and imports
 * FHIR bundles in two steps. A link lives in the "shares" collection under its person's key:
 * completeShare fills it in, and the "/s/" route later finds it by the tail of its address. Export
 * and share page both build the summary through ipsOf, so they show the same record. Preview and
 * apply each turn the request body into rows with importRows; nothing is carried from one to the
 * other.
 */
#include "standin/share_import_routes.h"

#include "standin/assistant_record.h"
#include "standin/fhir_import_rules.h"
#include "standin/ips_document.h"
#include "standin/json_io.h"
#include "standin/person_scope.h"

#include <QUuid>

namespace zivazivu::standin {

using namespace Qt::StringLiterals;

namespace {

// Turns the client's link into the stored one. "days" is checked before the link is touched, so a
// refused request changes nothing in it; a missing or non-numeric "days" means 30, and both 1 and
// 365 are accepted.
void completeShare(Frame& app, boost::json::object& link, PersonRecords& records) {
    const boost::json::value* days = link.if_contains("days");
    const qint64 valid = days && days->is_number() ? days->to_number<qint64>() : 30;
    if (valid < 1 || valid > 365)
        throw HttpError(422, {{"error", "invalid_days"}});
    // The lifetime is kept as an expiry time, so the requested number of days is not stored.
    link.erase("days");
    // Id128 gives 32 hex digits without dashes or braces; the first 16 become the token.
    const QString token = QUuid::createUuid().toString(QUuid::Id128).left(16);
    link["url"] = toJson(app.baseUrl().toString(QUrl::StripTrailingSlash) + u"/s/"_s + token);
    // The text is UTC but carries no zone mark. The "/s/" route appends "Z" before it parses it,
    // so the two must change together.
    link["expires_at"] = toJson(
        records.now().toUTC().addDays(valid).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    link["views"] = 0;
    link["active"] = true;
}

// The vitals are handed over beside the record, under the person's id written as text, which is
// how person keys are spelled in the store.
boost::json::object ipsOf(JsonStore& store, PersonRecords& records, qint64 personId) {
    AssistantRecord record(store, records, personId);
    return ipsDocument(record, person(store, personId),
                       records.entries("vitals", QString::number(personId)), records.now());
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// What the doctor's browser shows: the summary's sections as lists.
QByteArray sharePage(const boost::json::object& bundle, const QString& label) {
    QString html = u"<!doctype html><meta charset=utf-8><title>Zivazivu IPS</title>"
                   u"<body style=\"font-family:sans-serif;max-width:720px;margin:2em auto\">"_s;
    html += u"<h1>Patient summary</h1>"_s;
    if (!label.isEmpty())
        html += u"<p>"_s + escaped(label) + u"</p>"_s;
    // Composition and Patient entries are left out of the lists. A resource with none of the three
    // keys below adds no line.
    for (const boost::json::value& entry : bundle.at("entry").as_array()) {
        const boost::json::object& resource = entry.at("resource").as_object();
        const QString type = textOf(resource, "resourceType");
        if (type == u"Composition" || type == u"Patient")
            continue;
        // Which key holds the coded text depends on the resource type, so all three are tried;
        // "text" is the part shown.
        for (const char* key : {"code", "medicationCodeableConcept", "vaccineCode"})
            if (const boost::json::value* codeable = resource.if_contains(key))
                html += u"<p><b>"_s + escaped(type) + u"</b> "_s +
                        escaped(textOf(codeable->as_object(), "text")) + u"</p>"_s;
    }
    return html.toUtf8();
}

} // namespace

void addShareImportRoutes(Frame& app, PersonRecords& records) {
    Router& router = app.router();
    // The hook holds a reference to app for its base address, so app must outlive the routes.
    addCollectionRoutes(
        router, records,
        {"shares", QStringLiteral("/shares"), false,
         [&app](boost::json::object& link, PersonRecords& r) { completeShare(app, link, r); }});
    router.add("GET", u"/export/ips"_s, [&records](http::Exchange& ex, const PathParams&) {
        respondJson(ex, 200, ipsOf(records.store(), records, records.personOf(ex.request())));
    });
    // The address a link hands out: each opening counts, a revoked or
    // expired link opens nothing.
    router.add("GET", u"/s/{token}"_s, [&records](http::Exchange& ex, const PathParams& params) {
        const QString wanted = u"/s/"_s + params.value(u"token"_s);
        const boost::json::value* all = records.store().find("shares");
        // The person keys are copied first, so the search below holds no iterator into the store
        // while it calls records.entries.
        QStringList people;
        if (all && all->is_object())
            for (const auto& [key, list] : all->as_object())
                people.append(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
        // The person is taken from the key the link is filed under, not from the request: whoever
        // opens the address has only the token.
        for (const QString& personKey : people) {
            for (boost::json::value& item : records.entries("shares", personKey)) {
                boost::json::object& link = item.as_object();
                // "/s/" is part of the comparison, so the last few characters of a token do not
                // match; the whole token must follow the slash.
                if (!textOf(link, "url").endsWith(wanted))
                    continue;
                // A link whose expiry equals the present moment is already closed. A closed link
                // answers 410, while an unknown token falls through to the 404 at the end.
                const bool open = link.at("active") == true &&
                                  QDateTime::fromString(textOf(link, "expires_at") + u"Z"_s,
                                                        Qt::ISODate) > records.now();
                if (!open) {
                    ex.respond(410, {{"Content-Type", "text/plain; charset=utf-8"}},
                               "this link no longer works");
                    return;
                }
                // The link is a reference into the list, so the count and time are written in
                // place, before the page is built.
                link["views"] = link.at("views").to_number<qint64>() + 1;
                link["last_viewed_at"] = toJson(records.nowText());
                const qint64 personId = personKey.toLongLong();
                ex.respond(
                    200, {{"Content-Type", "text/html; charset=utf-8"}},
                    sharePage(ipsOf(records.store(), records, personId), textOf(link, "label")));
                return;
            }
        }
        ex.respond(404, {{"Content-Type", "text/plain; charset=utf-8"}}, "no such link");
    });
    router.add("POST", u"/import/fhir/preview"_s,
               [&records](http::Exchange& ex, const PathParams&) {
                   const boost::json::object body = requestObject(ex.request());
                   AssistantRecord record(records.store(), records, records.personOf(ex.request()));
                   respondJson(ex, 200, previewOf(body, importRows(body, record)));
               });
    // The bundle is read again from the request: a previewed one is never
    // trusted.
    router.add("POST", u"/import/fhir/apply"_s, [&records](http::Exchange& ex, const PathParams&) {
        const boost::json::object body = requestObject(ex.request());
        // An empty list passes this check; only a missing or non-list "select" is refused. The
        // pointer leads into body, which must live until applyRows returns.
        const boost::json::value* select = body.if_contains("select");
        if (!select || !select->is_array())
            throw HttpError(422, {{"error", "select_required"}});
        AssistantRecord record(records.store(), records, records.personOf(ex.request()));
        respondJson(ex, 200, applyRows(importRows(body, record), select->as_array(), record));
    });
}

} // namespace zivazivu::standin
