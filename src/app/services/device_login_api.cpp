#include "services/device_login_api.h"

#include "core/network/dio_client.h"
#include "services/read_body.h"
#include "services/rest_request.h"
#include "zivazivu_sdk/src/path_segment.h"

namespace zivazivu {
namespace {

const RequestOptions& skipAuth() {
    static const RequestOptions options{{{QLatin1String(kSkipAuth), true}}, {}};
    return options;
}

// A start without its code, poll key or QR text cannot be shown or polled.
QString requiredText(const boost::json::object& map, std::string_view key) {
    std::optional<QString> text = json::textForm(map, key);
    if (!text || text->isEmpty())
        throw json::JsonReadError("missing \"" + std::string(key) + "\"");
    return *text;
}

} // namespace

DeviceLoginStart DeviceLoginStart::fromJson(const boost::json::object& map) {
    DeviceLoginStart start{requiredText(map, "code"), requiredText(map, "poll_key"),
                           requiredText(map, "qr")};
    if (const std::optional<qint64> seconds = json::optionalInteger(map, "expires_in"))
        start.expiresIn = std::chrono::seconds(*seconds);
    return start;
}

DeviceLoginPoll DeviceLoginPoll::fromJson(const boost::json::object& map) {
    return {json::textForm(map, "status").value_or(QStringLiteral("pending")),
            json::textForm(map, "token")};
}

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
    const QString path = QStringLiteral("/auth/device-login/") + sdk::pathSegment(code);
    boost::json::object query{{"k", json::fromQString(pollKey)}};
    const HttpResponse response =
        co_await DioClient::instance().get(path, std::move(query), skipAuth());
    co_return readBody(response,
                       [&] { return DeviceLoginPoll::fromJson(objectOrEmpty(response)); });
}

} // namespace zivazivu
