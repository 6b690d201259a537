// The device-login handshake of the QR sign-in: this computer shows a code,
// the phone approves it, and the poll hands over a custom token. Both calls
// go without identity headers.
#pragma once

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

namespace zivazivu {

struct DeviceLoginStart {
    QString code;
    QString pollKey;
    QString qr;
    std::chrono::seconds expiresIn{180};

    static DeviceLoginStart fromJson(const boost::json::object& map);
};

struct DeviceLoginPoll {
    QString status = QStringLiteral("pending");
    std::optional<QString> token;

    static DeviceLoginPoll fromJson(const boost::json::object& map);
};

class DeviceLoginApi {
public:
    DeviceLoginApi() = delete;

    // The platform name the servers know this client by.
    static constexpr const char* kPlatform = "macos";

    static QCoro::Task<DeviceLoginStart> start(QString platform = QString::fromLatin1(kPlatform));
    static QCoro::Task<DeviceLoginPoll> poll(QString code, QString pollKey);
};

} // namespace zivazivu
