/*
 * Lists, creates and deletes vital-sign readings. Listing asks the platform's own source first and
 * turns to the server only when that gives no answer; creating and deleting go straight to the
 * server.
 */
#include "services/vitals_api.h"

#include "core/platform/platform_lists.h"
#include "models/model_list.h"
#include "services/limited_request.h"

namespace zivazivu {

QCoro::Task<std::vector<VitalsEntry>> VitalsApi::list() {
    auto platform = co_await askPlatform(PlatformLists::instance().vitals);
    // An empty list from the platform is an answer too, and the server is then not asked.
    if (platform)
        co_return std::move(*platform);
    RestRequest request{"GET", QStringLiteral("/vitals/")};
    const RestAnswer answer = co_await rest::sendLimited(std::move(request));
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Eroare Vitals [GET]: "), answer.body);
    co_return json::modelsOf(rest::listItems(answer.body), &VitalsEntry::fromMap);
}

QCoro::Task<VitalsEntry> VitalsApi::create(VitalsEntry entry) {
    RestRequest request{"POST", QStringLiteral("/vitals/"), {}, entry.toJson()};
    RestAnswer answer = co_await rest::sendLimited(std::move(request));
    // Either status counts as stored; the reading returned is built from the answer, not from the
    // entry sent.
    co_return VitalsEntry::fromMap(rest::createdObject(std::move(answer), {200, 201},
                                                       QStringLiteral("Eroare Vitals [POST]: ")));
}

QCoro::Task<void> VitalsApi::delete_(qint64 id) {
    RestRequest request{"DELETE", QStringLiteral("/vitals/") + rest::segment(id)};
    co_await rest::sendLimited(std::move(request));
}

} // namespace zivazivu
