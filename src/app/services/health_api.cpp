/*
 * Reads, creates and deletes health records and reads aggregates, each with one request under the
 * same time limit. The two reads share addWindow for the time range and readAll for the answer,
 * and check the status before parsing. Times are converted with utcInstant before they are sent.
 */
#include "services/health_api.h"

#include "models/json_fields.h"
#include "models/model_list.h"
#include "models/server_time.h"
#include "services/limited_request.h"

namespace zivazivu {

namespace {

// 15000 milliseconds, so 15 seconds for each request in this namespace's calls.
constexpr std::chrono::milliseconds kHealthLimit{15'000};

// Each bound is optional by itself: without from the range is open at the start, without to it is
// open at the end, and an unset bound adds no query item.
void addWindow(QueryItems& query, const std::optional<QDateTime>& from,
               const std::optional<QDateTime>& to) {
    if (from)
        query["from"] = json::toJson(utcInstant(*from));
    if (to)
        query["to"] = json::toJson(utcInstant(*to));
}

// Every element must be an object and read whole, or the call fails.
template <class Model>
std::vector<Model> readAll(const RestAnswer& answer, Model (*read)(const boost::json::object&)) {
    // Checked first because get_array needs the value to be an array. The failure is a
    // TypeFailure, which failureMessage reports as an unreadable answer.
    if (!answer.body.is_array())
        throw TypeFailure("answer: expected a JSON list");
    return json::modelsOf(json::objects(answer.body.get_array(), json::NonObjects::Fail), read);
}

} // namespace

QCoro::Task<std::vector<HealthRecord>> HealthApi::records(std::optional<QDateTime> from,
                                                          QStringList kinds,
                                                          std::optional<QDateTime> to, int limit) {
    QueryItems query;
    // Several kinds travel as one item joined by commas, so "a" and "b" become "a,b". An empty
    // list leaves the filter out altogether.
    if (!kinds.isEmpty())
        query["kind"] = json::toJson(kinds.join(u','));
    addWindow(query, from, to);
    query["limit"] = limit;
    RestRequest request{"GET", QStringLiteral("/health/records"), std::move(query)};
    const RestAnswer answer = co_await rest::sendLimited(std::move(request), kHealthLimit);
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Înregistrări: "), answer.body);
    co_return readAll(answer, &HealthRecord::fromMap);
}

QCoro::Task<std::vector<HealthAggregate>> HealthApi::aggregates(std::optional<QDateTime> from,
                                                                QStringList metrics, QString bucket,
                                                                std::optional<QDateTime> to) {
    // Unlike the kind filter of records, metric and period are sent in any case, even if the
    // metrics list is empty.
    QueryItems query{{"metric", json::toJson(metrics.join(u','))},
                     {"period", json::toJson(bucket)}};
    addWindow(query, from, to);
    RestRequest request{"GET", QStringLiteral("/health/aggregates"), std::move(query)};
    const RestAnswer answer = co_await rest::sendLimited(std::move(request), kHealthLimit);
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Agregate: "), answer.body);
    co_return readAll(answer, &HealthAggregate::fromMap);
}

QCoro::Task<HealthRecord> HealthApi::createRecord(NewHealthRecord record) {
    // Kind and start are required; the optional members below are added only if set, so an unset
    // one is absent from the body rather than null.
    boost::json::object body{{"kind", json::toJson(record.kind)},
                             {"start_at", json::toJson(utcInstant(record.startAt))}};
    if (record.endAt)
        body["end_at"] = json::toJson(utcInstant(*record.endAt));
    // Tests whether a value is present, not whether it is nonzero, so a measured 0 is sent.
    if (record.value)
        body["value"] = *record.value;
    if (record.unit)
        body["unit"] = json::toJson(*record.unit);
    if (record.data)
        body["data"] = std::move(*record.data);
    // The instants above are in UTC and no longer show the local time, so the offset goes along in
    // its own field.
    body["tz_offset_min"] = tzOffsetMinutes();
    RestRequest request{"POST", QStringLiteral("/health/records"), {}, std::move(body)};
    RestAnswer answer = co_await rest::sendLimited(std::move(request), kHealthLimit);
    // Any 2xx with a record is the stored record: reporting it failed would
    // make the caller save it twice.
    co_return HealthRecord::fromMap(
        rest::createdObject(std::move(answer), {201}, QStringLiteral("Înregistrare: ")));
}

QCoro::Task<void> HealthApi::deleteRecord(qint64 id) {
    RestRequest request{"DELETE", QStringLiteral("/health/records/") + rest::segment(id)};
    co_await rest::sendLimited(std::move(request), kHealthLimit);
}

} // namespace zivazivu
