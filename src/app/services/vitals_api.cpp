#include "services/vitals_api.h"

#include "models/model_list.h"
#include "services/limited_request.h"

namespace zivazivu {

QCoro::Task<std::vector<VitalsEntry>> VitalsApi::list() {
    const RestAnswer answer = co_await rest::sendLimited({"GET", QStringLiteral("/vitals/")});
    rest::acceptStatus(answer.status, {200}, QStringLiteral("Eroare Vitals [GET]: "), answer.body);
    co_return json::modelsOf(rest::listItems(answer.body), &VitalsEntry::fromMap);
}

QCoro::Task<VitalsEntry> VitalsApi::create(VitalsEntry entry) {
    RestAnswer answer =
        co_await rest::sendLimited({"POST", QStringLiteral("/vitals/"), {}, entry.toJson()});
    co_return VitalsEntry::fromMap(rest::createdObject(std::move(answer), {200, 201},
                                                       QStringLiteral("Eroare Vitals [POST]: "),
                                                       rest::StatusDetail::WithBody));
}

QCoro::Task<void> VitalsApi::delete_(qint64 id) {
    co_await rest::sendLimited({"DELETE", QStringLiteral("/vitals/") + rest::segment(id)});
}

} // namespace zivazivu
