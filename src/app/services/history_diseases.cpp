/*
 * Lists, creates and deletes diseases under one path. Listing goes through platformFirst, which
 * gets both the platform's list and the app server's path, while creating and deleting go straight
 * to the app server.
 */
#include "services/history_api.h"

#include "services/platform_first.h"
#include "services/rest_request.h"
#include "services/wire_values.h"

namespace zivazivu {

using namespace Qt::StringLiterals;
namespace {

const QString kDiseases = u"/history/diseases"_s;

} // namespace

QCoro::Task<std::vector<DiseaseEntry>> HistoryApi::listDiseases() {
    co_return co_await platformFirst(PlatformLists::instance().diseases, kDiseases);
}

QCoro::Task<DiseaseEntry> HistoryApi::createDisease(DiseaseInput d) {
    // Unset optionals are written as null at first, which keeps the body in one expression;
    // purgeNulls then runs over it before it is sent.
    boost::json::object body{{"name", json::toJson(d.name)},
                             {"severity", json::orNull(d.severity)},
                             {"status", json::orNull(d.status)},
                             {"note", json::orNull(d.note)},
                             {"onset_date", wire::dateOrNull(d.onsetDate)}};
    // The server takes a list, so the single media id 42 is sent as "attachments": [42].
    if (d.attachmentMediaId)
        body["attachments"] = boost::json::array{*d.attachmentMediaId};
    rest::purgeNulls(body);
    RestRequest request("POST", kDiseases, {}, std::move(body));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<DiseaseEntry>(answer.body, rest::Answer::Required);
}

QCoro::Task<void> HistoryApi::deleteDisease(qint64 id) {
    co_await rest::remove(kDiseases + u'/' + rest::segment(id));
}

} // namespace zivazivu
