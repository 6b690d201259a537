/*
 * Carries a RestRequest over the shared DioClient: its parts are moved into an HttpRequest, and
 * the response comes back as a status and a decoded body.
 */
#include "services/dio_rest_transport.h"

#include "core/network/dio_client.h"
#include "models/json_fields.h"

namespace zivazivu {

QCoro::Task<RestAnswer> DioRestTransport::send(RestRequest request) {
    HttpRequest http;
    http.method = std::move(request.method);
    http.path = std::move(request.path);
    for (auto& [key, value] : request.query)
        http.query.emplace(key.toStdString(), std::move(value));
    // Without a body http.body stays untouched, so no empty object is sent instead.
    if (request.body)
        http.body = boost::json::value(std::move(*request.body));
    http.options.abort = std::move(request.abort);
    HttpResponse response = co_await DioClient::instance().send(std::move(http));
    co_return RestAnswer{response.status, std::move(response.body)};
}

} // namespace zivazivu
