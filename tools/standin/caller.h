// Who is calling: the identity token of "Authorization: Bearer <token>".
// The stand-in trusts the token's payload without checking its signature,
// as the identity emulator's tokens are unsigned; it must never face a
// real network.
#pragma once

#include "http/http_message.h"

#include <QString>

#include <optional>

namespace zivazivu::standin {

struct Caller {
    QString uid;   // "user_id", else "sub"
    QString email; // lower-cased; empty when the token has none
    QString name;  // the account's display name ("name"); may be empty
    // When the caller signed in ("auth_time", seconds since the epoch).
    std::optional<qint64> authTime = std::nullopt;
};

// The caller, or none when the header is missing or its token unreadable
// or expired.
std::optional<Caller> callerOf(const http::Request& request);
// The caller; throws HttpError 401 without one.
Caller requireCaller(const http::Request& request);

// The payload of a JWT as an object; none when it is not one.
std::optional<boost::json::object> jwtPayload(QByteArrayView token);

} // namespace zivazivu::standin
