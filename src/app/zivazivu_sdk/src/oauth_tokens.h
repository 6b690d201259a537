// The platform tokens of one profile, kept in memory only.
#pragma once

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu::sdk {

struct OAuthTokens {
    static constexpr qint64 kDefaultExpiresIn = 1800;

    QString accessToken;
    std::optional<QString> refreshToken;
    qint64 expiresIn = kDefaultExpiresIn;
    std::optional<QString> scope;
    std::optional<QString> patient;
    std::optional<QString> grantId;
    QDateTime obtainedAt;

    QDateTime expiresAt() const { return obtainedAt.addSecs(expiresIn); }

    // Throws JsonTypeError when "access_token" is no text or a member has
    // another kind; the tokens count as obtained at obtainedAt.
    static OAuthTokens fromJson(const boost::json::object& json, QDateTime obtainedAt);
    boost::json::object toJson() const;
};

} // namespace zivazivu::sdk
