/*
 * Starts a device login and polls for its outcome, one request each through the shared DioClient.
 * start posts the platform name, and the code and pollKey of its result are what poll takes. Both
 * hand the response to readBody with a lambda that parses it.
 */
#include "services/device_login_api.h"

#include "core/network/dio_client.h"
#include "services/read_body.h"
#include "services/rest_request.h"
#include "zivazivu_sdk/src/path_segment.h"

namespace zivazivu {
namespace {

// Static, so the returned reference stays valid while a suspended request still refers to it.
const RequestOptions& skipAuth() {
    static const RequestOptions options{{{QLatin1String(kSkipAuth), true}}, {}};
    return options;
}

} // namespace

QCoro::Task<DeviceLoginStart> DeviceLoginApi::start(QString platform) {
    // Built outside the co_await: this compiler cannot keep a braced
    // initialiser with string literals alive across it.
    boost::json::value body{{"platform", json::fromQString(platform)}};
    const HttpResponse response = co_await DioClient::instance().post(
        QStringLiteral("/auth/device-login"), std::move(body), {}, skipAuth());
    co_return readBody(response,
                       [&] { return DeviceLoginStart::fromJson(requireObject(response)); });
}

QCoro::Task<DeviceLoginPoll> DeviceLoginApi::poll(QString code, QString pollKey) {
    // The code becomes part of the path and so goes through pathSegment; the poll key travels as
    // the query item "k".
    const QString path = QStringLiteral("/auth/device-login/") + sdk::pathSegment(code);
    boost::json::object query{{"k", json::fromQString(pollKey)}};
    const HttpResponse response =
        co_await DioClient::instance().get(path, std::move(query), skipAuth());
    co_return readBody(response,
                       [&] { return DeviceLoginPoll::fromJson(objectOrEmpty(response)); });
}

} // namespace zivazivu
