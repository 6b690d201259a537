/*
 * Carries out the share-link and FHIR-import calls, each as one request through rest::send whose
 * JSON answer is checked for its shape before a model reads it. Creating a link and both import
 * steps share postForObject, which insists on an object; listing expects an array, and revoking
 * ignores the answer. Nothing is kept between calls, so apply needs the bundle again after a
 * preview.
 */
#include "services/shares_api.h"

#include "models/json_fields.h"
#include "models/model_list.h"
#include "services/rest_request.h"

namespace zivazivu {

namespace {

// Paths are plain literals: a temporary in a co_await expression is not
// safe with g++ 12.
QCoro::Task<boost::json::object> postForObject(const char* path, boost::json::object body,
                                               std::optional<qint64> personId = std::nullopt) {
    RestRequest request{"POST", QString::fromLatin1(path), {}, std::move(body)};
    // With 7 the request gains "X-Profile-Id: 7"; without an id no header is added here.
    if (personId)
        request.headers.append({"X-Profile-Id", QByteArray::number(*personId)});
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::expectObject(std::move(answer.body), rest::Answer::Required);
}

} // namespace

QCoro::Task<std::vector<ShareLink>> SharesApi::list() {
    RestRequest request{"GET", QStringLiteral("/shares")};
    RestAnswer answer = co_await rest::send(std::move(request));
    // An element that is not an object must fail the call, not quietly shorten the list of links.
    co_return json::listOf<ShareLink>(rest::expectArray(std::move(answer.body)),
                                      json::NonObjects::Fail);
}

QCoro::Task<ShareLink> SharesApi::create(int days, std::optional<QString> label) {
    boost::json::object body{{"days", days}};
    // Trimmed before the test, so a label of spaces only sends just "days", while " clinic " goes
    // out as "clinic".
    if (label && !label->trimmed().isEmpty())
        body["label"] = json::toJson(label->trimmed());
    co_return ShareLink::fromJson(co_await postForObject("/shares", std::move(body)));
}

QCoro::Task<void> SharesApi::revoke(qint64 id) {
    RestRequest request{"DELETE", QStringLiteral("/shares/") + rest::segment(id)};
    co_await rest::send(std::move(request));
}

QCoro::Task<ImportPreview> ImportApi::preview(boost::json::object bundle,
                                              std::optional<qint64> personId) {
    boost::json::object body;
    body["bundle"] = std::move(bundle);
    co_return ImportPreview::fromJson(
        co_await postForObject("/import/fhir/preview", std::move(body), personId));
}

QCoro::Task<ImportResult> ImportApi::apply(boost::json::object bundle, std::vector<qint64> select,
                                           std::optional<qint64> personId) {
    // Keys keep their order and duplicates; an empty selection is still sent, as an empty array.
    boost::json::array keys;
    for (qint64 key : select)
        keys.push_back(key);
    boost::json::object body;
    body["bundle"] = std::move(bundle);
    body["select"] = std::move(keys);
    co_return ImportResult::fromJson(
        co_await postForObject("/import/fhir/apply", std::move(body), personId));
}

} // namespace zivazivu
