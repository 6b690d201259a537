/*
 * Reads the caller's identity out of a request's bearer token. The token's middle part is decoded
 * into a JSON object, its expiry is held against the clock, and its claims then fill a Caller. A
 * failure on the way yields no caller, which callerOf hands back as an empty optional and
 * requireCaller turns into a 401.
 */
#include "standin/caller.h"

#include "standin/json_io.h"

#include <QDateTime>

namespace zivazivu::standin {

std::optional<boost::json::object> jwtPayload(QByteArrayView token) {
    const QList<QByteArray> parts = token.toByteArray().split('.');
    // split() keeps empty parts, so an unsigned token of the form "header.payload." still counts
    // three.
    if (parts.size() != 3)
        return std::nullopt;
    // Without the abort flag Qt skips characters outside the alphabet and decodes the rest, so a
    // damaged payload could be read as a different one.
    const auto decoded = QByteArray::fromBase64Encoding(
        parts[1], QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const std::optional<boost::json::value> payload = parseJson(*decoded);
    if (!payload || !payload->is_object())
        return std::nullopt;
    return payload->as_object();
}

std::optional<Caller> callerOf(const http::Request& request) {
    const std::optional<QByteArray> authorization = request.header("Authorization");
    constexpr QByteArrayView kBearer = "Bearer ";
    if (!authorization || !authorization->startsWith(kBearer))
        return std::nullopt;
    const std::optional<boost::json::object> payload =
        jwtPayload(QByteArrayView(*authorization).sliced(kBearer.size()).trimmed());
    if (!payload)
        return std::nullopt;
    // An identity token past its "exp" is refused, as the app server does.
    if (const boost::json::value* exp = payload->if_contains("exp");
        exp && exp->is_number() && exp->to_number<double>() <= QDateTime::currentSecsSinceEpoch())
        return std::nullopt;
    // A claim that is missing or not a string reads as empty, which lets the uid fall back to
    // "sub".
    const auto text = [&](std::string_view key) {
        const boost::json::value* value = payload->if_contains(key);
        return value && value->is_string() ? fromJson(value->as_string()) : QString();
    };
    Caller caller{text("user_id"), text("email").toLower(), text("name").trimmed()};
    if (caller.uid.isEmpty())
        caller.uid = text("sub");
    if (caller.uid.isEmpty())
        return std::nullopt;
    if (const boost::json::value* at = payload->if_contains("auth_time"); at && at->is_number())
        caller.authTime = qint64(at->to_number<double>());
    return caller;
}

Caller requireCaller(const http::Request& request) {
    std::optional<Caller> caller = callerOf(request);
    if (!caller)
        throw HttpError(401, {{"error", "unauthenticated"}});
    return *caller;
}

} // namespace zivazivu::standin
