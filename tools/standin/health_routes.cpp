/*
 * Serves health records and device aggregates from two sources. The demo uploads are built once,
 * when the routes are added, and stay read-only; what clients post lives in PersonRecords under
 * the health_records collection. listRecords() merges both, listAggregates() and the status route
 * answer from the uploads, and POST and DELETE work on the collection alone. Start times share one
 * form, UTC text without a zone, so they can be compared as text as well as instants.
 */
#include "standin/health_routes.h"

#include "standin/health_demo.h"
#include "standin/json_io.h"

#include <QSet>

#include <memory>

namespace zivazivu::standin {

namespace {

constexpr std::string_view kCollection = "health_records";

// An instant of the query ("…Z") or a stored server time (UTC without zone).
QDateTime utcOf(const QString& text) {
    // Nineteen characters hold date and time to the second; a Z or a fraction behind them is cut
    // off. The text is parsed as local time, then relabelled as UTC without a shift, so 08:00
    // stays 08:00. Callers must pass UTC. Empty text gives an invalid time.
    QDateTime at = QDateTime::fromString(text.left(19), Qt::ISODate);
    at.setTimeSpec(Qt::UTC);
    return at;
}

struct Window {
    QDateTime from;
    QDateTime to;

    explicit Window(const http::Request& request)
        : from(utcOf(queryValue(request, QStringLiteral("from"))))
        , to(utcOf(queryValue(request, QStringLiteral("to")))) {}

    bool holds(const QString& time) const {
        const QDateTime at = utcOf(time);
        // Both ends belong to the window, and a missing or unreadable bound leaves its side open.
        return (!from.isValid() || at >= from) && (!to.isValid() || at <= to);
    }
};

QSet<QString> listed(const http::Request& request, const QString& key) {
    const QString names = queryValue(request, key);
    // An empty set means different things to the callers: listRecords() takes it as every kind,
    // listAggregates() as no metric at all.
    if (names.isEmpty())
        return {};
    const QStringList parts = names.split(u',');
    return {parts.begin(), parts.end()};
}

void listRecords(http::Exchange& exchange, PersonRecords& records,
                 const std::map<qint64, HealthUploads>& uploads) {
    const http::Request& request = exchange.request();
    const qint64 person = records.personOf(request);
    const Window window(request);
    const QSet<QString> kinds = listed(request, QStringLiteral("kind"));
    bool capped = false;
    // A missing or non-numeric limit leaves capped false and the list whole; a limit of 0 gives an
    // empty list.
    const qsizetype limit = queryValue(request, QStringLiteral("limit")).toLongLong(&capped);
    std::vector<boost::json::object> found;
    const auto take = [&](const boost::json::array& list) {
        for (const boost::json::value& entry : list) {
            const boost::json::object& record = entry.as_object();
            if ((kinds.isEmpty() || kinds.contains(textOf(record, "kind"))) &&
                window.holds(textOf(record, "start_at")))
                found.push_back(record);
        }
    };
    take(records.entries(kCollection, QString::number(person)));
    if (const auto it = uploads.find(person); it != uploads.end())
        take(it->second.records);
    // ISO times of equal length in one zone sort as text in the order of time. The sort is stable,
    // so at equal times the stored records, taken first, stay ahead of the uploads.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return textOf(a, "start_at") > textOf(b, "start_at");
    });
    boost::json::array answer;
    for (boost::json::object& record : found) {
        if (capped && qsizetype(answer.size()) >= limit)
            break;
        answer.push_back(std::move(record));
    }
    respondJson(exchange, 200, answer);
}

void listAggregates(http::Exchange& exchange, PersonRecords& records,
                    const std::map<qint64, HealthUploads>& uploads) {
    const http::Request& request = exchange.request();
    const Window window(request);
    const QSet<QString> metrics = listed(request, QStringLiteral("metric"));
    const QString period = queryValue(request, QStringLiteral("period"));
    boost::json::array answer;
    if (const auto it = uploads.find(records.personOf(request)); it != uploads.end()) {
        for (const boost::json::value& entry : it->second.aggregates) {
            const boost::json::object& bucket = entry.as_object();
            // A bucket counts by its start alone: one that begins before the window is left out
            // even if it reaches into it.
            if (metrics.contains(textOf(bucket, "metric")) &&
                (period.isEmpty() || textOf(bucket, "period") == period) &&
                window.holds(textOf(bucket, "period_start")))
                answer.push_back(bucket);
        }
    }
    respondJson(exchange, 200, answer);
}

void addRecord(http::Exchange& exchange, PersonRecords& records) {
    boost::json::object record = requestObject(exchange.request());
    const boost::json::value* kind = record.if_contains("kind");
    // kind points into record, so it's used up here, before the assignments below can move the
    // object's members.
    if (!kind || !kind->is_string() || kind->get_string().empty())
        throw HttpError(422, {{"error", "kind_required"}});
    const QDateTime start = utcOf(textOf(record, "start_at"));
    if (!start.isValid())
        throw HttpError(422, {{"error", "start_at_required"}});
    // Kept the server's way: UTC without a zone designator.
    record["start_at"] = toJson(start.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    // An end that can't be read is left as the client sent it, while an unreadable start is
    // refused above.
    if (const QDateTime end = utcOf(textOf(record, "end_at")); end.isValid())
        record["end_at"] = toJson(end.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    record.erase("tz_offset_min");
    if (!record.if_contains("source"))
        record["source"] = "manual";
    record["created_at"] = toJson(records.nowText());
    const QString key = QString::number(records.personOf(exchange.request()));
    respondJson(exchange, 201, records.add(kCollection, key, std::move(record)));
}

} // namespace

void addHealthRoutes(Router& router, PersonRecords& records) {
    // Shared and const, so the handlers' copies of the pointer keep one set of uploads alive. It
    // is built from the clock at this moment and doesn't move on afterwards. records is captured
    // by reference and must outlive the handlers.
    auto uploads =
        std::make_shared<const std::map<qint64, HealthUploads>>(makeHealthUploads(records.now()));
    router.add("GET", QStringLiteral("/health/records"),
               [&records, uploads](http::Exchange& exchange, const PathParams&) {
                   listRecords(exchange, records, *uploads);
               });
    router.add("GET", QStringLiteral("/health/aggregates"),
               [&records, uploads](http::Exchange& exchange, const PathParams&) {
                   listAggregates(exchange, records, *uploads);
               });
    router.add(
        "POST", QStringLiteral("/health/records"),
        [&records](http::Exchange& exchange, const PathParams&) { addRecord(exchange, records); });
    router.add("DELETE", QStringLiteral("/health/records/{id}"),
               [&records](http::Exchange& exchange, const PathParams& params) {
                   bool number = false;
                   const qint64 id = params.value(QStringLiteral("id")).toLongLong(&number);
                   if (!number)
                       throw HttpError(404, {{"error", "not_found"}});
                   records.remove(kCollection,
                                  records.holderOf(kCollection, exchange.request(), id), id);
                   exchange.respond(204, {}, {});
               });
    router.add("GET", QStringLiteral("/devices/health/status"),
               [&records, uploads](http::Exchange& exchange, const PathParams&) {
                   const auto it = uploads->find(records.personOf(exchange.request()));
                   respondJson(exchange, 200,
                               it != uploads->end() ? it->second.status
                                                    : boost::json::object{{"connected", false}});
               });
}

} // namespace zivazivu::standin
