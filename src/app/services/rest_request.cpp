/*
 * Carries a service client's request to the shared HTTP client and brings back status and body.
 * The other functions shape what goes in (query text, bodies without nulls, ids in paths) and
 * check the kind of what comes out before a model reads it.
 */
#include "services/rest_request.h"

#include "core/network/dio_client.h"
#include "models/read_failure.h"

namespace zivazivu {
namespace rest {

QCoro::Task<RestAnswer> send(RestRequest request) {
    HttpRequest http;
    http.method = std::move(request.method);
    http.path = std::move(request.path);
    http.query = std::move(request.query);
    // Without a body the HTTP request's own stays unset; an empty object still counts as a body.
    if (request.body)
        http.body = boost::json::value(std::move(*request.body));
    http.options.headers = std::move(request.headers);
    http.options.abort = std::move(request.abort);
    http.options.failsFromStatus = request.failsFromStatus;
    HttpResponse response = co_await DioClient::instance().send(std::move(http));
    co_return RestAnswer{response.status, std::move(response.body)};
}

QCoro::Task<void> remove(QString path) {
    RestRequest request("DELETE", std::move(path));
    co_await send(std::move(request));
}

boost::json::array expectArray(boost::json::value body) {
    if (body.is_null())
        return {};
    if (!body.is_array())
        throw TypeFailure("answer: expected a JSON array");
    return std::move(body.get_array());
}

boost::json::object expectObject(boost::json::value body, Answer answer) {
    // Under Required a null falls through to the check below and throws.
    if (body.is_null() && answer == Answer::Optional)
        return {};
    if (!body.is_object())
        throw TypeFailure("answer: expected a JSON object");
    return std::move(body.get_object());
}

// A value of two spaces is left out with trimBlank but sent unchanged without it. A key already
// present is overwritten.
void addText(QueryItems& query, std::string_view key, const QString& value, bool trimBlank) {
    const QString sent = trimBlank ? value.trimmed() : value;
    if (!sent.isEmpty())
        query[key] = json::toJson(sent);
}

void purgeNulls(boost::json::object& body) {
    // object::erase moves the last member into the gap: rebuild to keep order.
    boost::json::object kept;
    kept.reserve(body.size());
    // {a: 1, b: null, c: 3} becomes {a: 1, c: 3}; nulls inside nested objects stay.
    for (auto& [key, value] : body)
        if (!value.is_null())
            kept.emplace(key, std::move(value));
    body = std::move(kept);
}

QString segment(qint64 id) {
    return QString::number(id);
}

} // namespace rest
} // namespace zivazivu
