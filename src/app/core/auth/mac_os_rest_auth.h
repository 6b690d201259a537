// The REST session of a password, Google or QR sign-in: an identity token
// and its expiry, kept in memory only and never refreshed.
#pragma once

#include <QString>

#include <optional>

namespace zivazivu {

class MacOsRestAuth {
public:
    MacOsRestAuth() = delete;

    // The session ends a minute before the provider's expiry.
    static void store(qint64 lifetimeSeconds, const QString& idToken);
    static void clear();
    static bool hasToken();
    static std::optional<QString> token();
    static std::optional<QString> uid();
    // The user id inside an identity token ("sub", else "user_id").
    static std::optional<QString> uidFromIdToken(const std::optional<QString>& idToken);
};

} // namespace zivazivu
