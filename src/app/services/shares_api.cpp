#include "services/shares_api.h"

#include "models/json_fields.h"
#include "models/model_list.h"
#include "services/rest_request.h"

namespace zivazivu {

namespace {

QCoro::Task<boost::json::object> postForObject(QString path, boost::json::object body) {
    RestAnswer answer = co_await rest::send({"POST", std::move(path), {}, std::move(body)});
    co_return rest::expectObject(std::move(answer.body), rest::Answer::Required);
}

} // namespace

QCoro::Task<std::vector<ShareLink>> SharesApi::list() {
    RestAnswer answer = co_await rest::send({"GET", QStringLiteral("/shares")});
    co_return json::listOf<ShareLink>(rest::expectArray(std::move(answer.body)),
                                      json::NonObjects::Fail);
}

QCoro::Task<ShareLink> SharesApi::create(int days, std::optional<QString> label) {
    boost::json::object body{{"days", days}};
    if (label && !label->trimmed().isEmpty())
        body["label"] = json::toJson(label->trimmed());
    co_return ShareLink::fromJson(
        co_await postForObject(QStringLiteral("/shares"), std::move(body)));
}

QCoro::Task<void> SharesApi::revoke(qint64 id) {
    co_await rest::send({"DELETE", QStringLiteral("/shares/") + rest::segment(id)});
}

QCoro::Task<ImportPreview> ImportApi::preview(boost::json::object bundle) {
    boost::json::object body;
    body["bundle"] = std::move(bundle);
    co_return ImportPreview::fromJson(
        co_await postForObject(QStringLiteral("/import/fhir/preview"), std::move(body)));
}

QCoro::Task<ImportResult> ImportApi::apply(boost::json::object bundle, std::vector<qint64> select) {
    boost::json::array keys;
    for (qint64 key : select)
        keys.push_back(key);
    boost::json::object body;
    body["bundle"] = std::move(bundle);
    body["select"] = std::move(keys);
    co_return ImportResult::fromJson(
        co_await postForObject(QStringLiteral("/import/fhir/apply"), std::move(body)));
}

} // namespace zivazivu
