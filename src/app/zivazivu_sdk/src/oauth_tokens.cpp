/*
 * Maps a token answer to OAuthTokens and back under the same member names. Absent optional members
 * stay absent in both directions, while "expires_in" falls back to a default.
 */
#include "zivazivu_sdk/src/oauth_tokens.h"

#include "zivazivu_sdk/src/json_text.h"

namespace zivazivu::sdk {

OAuthTokens OAuthTokens::fromJson(const boost::json::object& json, QDateTime obtainedAt) {
    OAuthTokens tokens;
    tokens.accessToken = requiredText(json, "access_token");
    tokens.refreshToken = textOrAbsent(json, "refresh_token");
    // Without "expires_in", tokens obtained at 10:00 count as expiring at 10:30 (1800 s).
    tokens.expiresIn = integerOrAbsent(json, "expires_in").value_or(kDefaultExpiresIn);
    tokens.scope = textOrAbsent(json, "scope");
    tokens.patient = textOrAbsent(json, "patient");
    tokens.grantId = textOrAbsent(json, "grant_id");
    tokens.obtainedAt = std::move(obtainedAt);
    return tokens;
}

boost::json::object OAuthTokens::toJson() const {
    boost::json::object json{{"access_token", sdk::toJson(accessToken)}};
    if (refreshToken)
        json["refresh_token"] = sdk::toJson(*refreshToken);
    json["expires_in"] = expiresIn;
    if (scope)
        json["scope"] = sdk::toJson(*scope);
    if (patient)
        json["patient"] = sdk::toJson(*patient);
    if (grantId)
        json["grant_id"] = sdk::toJson(*grantId);
    // The local time up to the milliseconds takes 23 characters, as in "2024-05-01T10:20:30.123";
    // left() cuts whatever follows. fromJson() does not read this member back.
    json["obtained_at"] =
        sdk::toJson(obtainedAt.toLocalTime().toString(Qt::ISODateWithMs).left(23));
    return json;
}

} // namespace zivazivu::sdk
