// The identity provider's signed-in user and the session behind it.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct AuthUser {
    QString uid;
    QString email;
    QString displayName;

    friend bool operator==(const AuthUser&, const AuthUser&) = default;
};

struct IdentitySession {
    AuthUser user;
    QString idToken;
    QString refreshToken;
    QDateTime expiresAt; // UTC
};

} // namespace zivazivu
