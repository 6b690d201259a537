/*
 * Sends the three requests on one condition's pregnancy records and reads the answers into models.
 * They share one path builder and differ in tail, method and body; a failure passes to the
 * awaiting caller.
 */
#include "services/pregnancy_api.h"

#include "models/server_time.h"
#include "services/rest_request.h"

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// Id 7 with the tail "/logs" gives "/history/diseases/7/pregnancy/logs"; the tail must bring its
// own leading slash.
QString pregnancyPath(qint64 conditionId, const QString& tail = {}) {
    return u"/history/diseases/"_s + rest::segment(conditionId) + u"/pregnancy"_s + tail;
}

} // namespace

QCoro::Task<PregnancyOverview> PregnancyApi::overview(qint64 conditionId) {
    const RestAnswer answer = co_await rest::send(RestRequest("GET", pregnancyPath(conditionId)));
    co_return rest::readObject<PregnancyOverview>(answer.body);
}

QCoro::Task<PregnancyLog> PregnancyApi::addLog(qint64 conditionId, QString kind,
                                               PregnancyLogInput log) {
    boost::json::object body{{"kind", json::toJson(kind)}};
    if (log.key)
        body["key"] = json::toJson(*log.key);
    if (log.startedAt)
        body["started_at"] = json::toJson(utcInstant(*log.startedAt));
    if (log.endedAt)
        body["ended_at"] = json::toJson(utcInstant(*log.endedAt));
    // The test is whether a value is held, so a count of 0 is still sent.
    if (log.count)
        body["count"] = *log.count;
    const RestAnswer answer = co_await rest::send(
        RestRequest("POST", pregnancyPath(conditionId, u"/logs"_s), {}, std::move(body)));
    co_return rest::readObject<PregnancyLog>(answer.body);
}

QCoro::Task<void> PregnancyApi::deleteLog(qint64 conditionId, qint64 logId) {
    co_await rest::remove(pregnancyPath(conditionId, u"/logs/"_s + rest::segment(logId)));
}

} // namespace zivazivu
