/*
 * Keeps device logins in memory and moves each through its states: pending, then approved, then
 * consumed, or from pending to expired. Starting one hands out a short code and a separate poll
 * key; approving needs the code alone, polling needs both. Polling and approving look the login up
 * through find(), which also applies the expiry, so neither sees a stale pending state.
 */
#include "standin/device_login_routes.h"

#include "standin/json_io.h"

#include <QRandomGenerator>

namespace zivazivu::standin {
namespace {

// Draws each character from the system's random source; bounded() excludes its upper limit, so the
// index stays inside the alphabet.
QString randomText(int length, QLatin1StringView alphabet) {
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[QRandomGenerator::system()->bounded(static_cast<int>(alphabet.size()))];
    return text;
}

} // namespace

DeviceLoginRoutes::DeviceLoginRoutes(Clock clock)
    : m_clock(std::move(clock)) {}

// The handlers keep a pointer to this object, so it must outlive the router's use of them.
void DeviceLoginRoutes::addRoutes(Router& router) {
    router.add("POST", QStringLiteral("/auth/device-login"),
               [this](http::Exchange& exchange, const PathParams&) { start(exchange); });
    router.add(
        "GET", QStringLiteral("/auth/device-login/{code}"),
        [this](http::Exchange& exchange, const PathParams& params) { poll(exchange, params); });
    router.add(
        "POST", QStringLiteral("/_standin/device-login/{code}/approve"),
        [this](http::Exchange& exchange, const PathParams& params) { approve(exchange, params); });
}

DeviceLoginRoutes::Login& DeviceLoginRoutes::find(const QString& code) {
    const auto login = m_logins.find(code);
    if (login == m_logins.end())
        throw HttpError(404, {{"error", "unknown_code"}});
    // Expiry is worked out on lookup, with no timer: after a start at 12:00:00 the login is
    // pending at 12:02:59 and expired at 12:03:00. An approved login is not touched by this.
    if (login->status == u"pending" && m_clock() >= login->expires)
        login->status = QStringLiteral("expired");
    return *login;
}

void DeviceLoginRoutes::start(http::Exchange& exchange) {
    const boost::json::object body = requestObject(exchange.request());
    const boost::json::value* platform = body.if_contains("platform");
    if (!platform || !platform->is_string())
        throw HttpError(400, {{"error", "invalid_field"}, {"field", "platform"}});
    // The code's alphabet leaves out I, O, 0 and 1, which are easily misread.
    const QString code = randomText(8, QLatin1StringView("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"));
    Login login;
    login.pollKey = randomText(32, QLatin1StringView("abcdefghijklmnopqrstuvwxyz0123456789"));
    login.expires = m_clock().addSecs(kLifetimeSeconds);
    m_logins.insert(code, login);
    respondJson(exchange, 200,
                {{"code", toJson(code)},
                 {"poll_key", toJson(login.pollKey)},
                 {"qr", toJson(QStringLiteral("zivazivu://device-login?code=") + code)},
                 {"expires_in", kLifetimeSeconds}});
}

void DeviceLoginRoutes::poll(http::Exchange& exchange, const PathParams& params) {
    Login& login = find(params.value(QStringLiteral("code")));
    QString key;
    // If k is given more than once, the last value counts.
    for (const auto& [name, value] : exchange.request().query) {
        if (name == u"k")
            key = value;
    }
    if (key.isEmpty() || key != login.pollKey)
        throw HttpError(403, {{"error", "invalid_poll_key"}});
    // The answer takes the status before it changes below, so the poll that gets the token reads
    // "approved" and later ones read "consumed" without a token.
    boost::json::object answer{{"status", toJson(login.status)}};
    if (login.status == u"approved") {
        answer["token"] = toJson(login.token);
        login.status = QStringLiteral("consumed");
        login.token.clear();
    }
    respondJson(exchange, 200, answer);
}

void DeviceLoginRoutes::approve(http::Exchange& exchange, const PathParams& params) {
    const boost::json::object body = requestObject(exchange.request());
    const boost::json::value* token = body.if_contains("token");
    if (!token || !token->is_string() || token->as_string().empty())
        throw HttpError(400, {{"error", "invalid_field"}, {"field", "token"}});
    Login& login = find(params.value(QStringLiteral("code")));
    // Refuses a second approval as well as an expired login, so a token once set is not replaced.
    if (login.status != u"pending")
        throw HttpError(409, {{"error", "not_pending"}, {"status", toJson(login.status)}});
    login.status = QStringLiteral("approved");
    login.token = fromJson(token->as_string());
    respondJson(exchange, 200, {{"status", "approved"}});
}

} // namespace zivazivu::standin
