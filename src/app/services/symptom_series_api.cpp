/*
 * Lists symptom series by time window and changes or deletes single ones through rest::send and
 * rest::remove. Closing and reopening are the same PATCH with a different status, so both go
 * through setStatus and return the series as the server answers it.
 */
#include "services/symptom_series_api.h"

#include "models/server_time.h"
#include "services/rest_request.h"

namespace zivazivu {

using namespace Qt::StringLiterals;
namespace {

const QString kSeries = u"/symptoms/series"_s;

// Adds the slash itself because kSeries ends without one; the PATCH and the DELETE both use this
// path.
QString seriesPath(qint64 id) {
    return kSeries + u'/' + rest::segment(id);
}

// Sends the status alone, so no other field of the series is written from here.
QCoro::Task<SymptomSeriesEntry> setStatus(qint64 id, const char* status) {
    RestRequest request("PATCH", seriesPath(id), {}, boost::json::object{{"status", status}});
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<SymptomSeriesEntry>(answer.body, rest::Answer::Required);
}

} // namespace

QCoro::Task<std::vector<SymptomSeriesEntry>> SymptomSeriesApi::list(QDateTime since,
                                                                    QDateTime until) {
    RestRequest request(
        "GET", kSeries,
        {{"since", json::toJson(naiveUtc(since))}, {"until", json::toJson(naiveUtc(until))}});
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<SymptomSeriesEntry>(answer.body);
}

QCoro::Task<SymptomSeriesEntry> SymptomSeriesApi::close(qint64 id) {
    co_return co_await setStatus(id, "closed");
}

QCoro::Task<SymptomSeriesEntry> SymptomSeriesApi::reopen(qint64 id) {
    co_return co_await setStatus(id, "open");
}

// The trailing underscore is needed because delete is a C++ keyword.
QCoro::Task<void> SymptomSeriesApi::delete_(qint64 id) {
    co_await rest::remove(seriesPath(id));
}

} // namespace zivazivu
