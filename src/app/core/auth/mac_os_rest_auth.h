// The REST session of a password, Google or QR sign-in: an identity token,
// its expiry and the refresh token that renews it, kept in memory only.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

class MacOsRestAuth {
public:
    MacOsRestAuth() = delete;

    // The token ends a minute before the provider's expiry and is due for
    // renewal five minutes before that (halfway, for a short-lived one).
    // Without a refresh token it is never renewed.
    static void store(qint64 lifetimeSeconds, const QString& idToken,
                      const QString& refreshToken = {});
    static void clear();
    // How long before its end a token of that lifetime is renewed: five
    // minutes, or half its life when that is shorter.
    static qint64 renewalMargin(qint64 lifetimeSeconds);
    static bool hasToken();
    static std::optional<QString> token();
    // The account of the session until it is cleared or replaced, whatever
    // the age of its token.
    static std::optional<QString> uid();
    // The refresh token of the session, also after its identity token ended.
    static std::optional<QString> refreshToken();
    static bool renewalDue();
    // The user id inside an identity token ("sub", else "user_id").
    static std::optional<QString> uidFromIdToken(const std::optional<QString>& idToken);
    // How long an identity token was issued for ("exp" less "iat"), in
    // seconds; none when it does not say.
    static std::optional<qint64> lifetimeOf(const QString& idToken);
};

} // namespace zivazivu
