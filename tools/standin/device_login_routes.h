// The device-login handshake: the desktop starts a login and polls it with
// its poll key; the phone (here a test or scripts/approve-device-login)
// approves the code with a custom token, which one poll hands over.
#pragma once

#include "standin/router.h"

#include <QDateTime>
#include <QHash>

#include <functional>

namespace zivazivu::standin {

class DeviceLoginRoutes {
public:
    using Clock = std::function<QDateTime()>;
    static constexpr int kLifetimeSeconds = 180;

    explicit DeviceLoginRoutes(Clock clock);
    // POST /auth/device-login, GET /auth/device-login/{code}?k=, and
    // POST /_standin/device-login/{code}/approve {"token": "<custom token>"}.
    void addRoutes(Router& router);

private:
    struct Login {
        QString pollKey;
        QDateTime expires;
        QString status = QStringLiteral("pending");
        QString token;
    };

    void start(http::Exchange& exchange);
    void poll(http::Exchange& exchange, const PathParams& params);
    void approve(http::Exchange& exchange, const PathParams& params);
    Login& find(const QString& code);

    Clock m_clock;
    QHash<QString, Login> m_logins;
};

} // namespace zivazivu::standin
