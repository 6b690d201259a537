/*
 * Turns parsed JSON answers into plain values, without network access or state of its own. The two
 * token readers share one pattern: copy the text fields, insist on an identity token, then let
 * lifetime() fill in the seconds. Fields that are not checked are passed on as they were read, so
 * callers may meet an empty refresh token, account id or email. Reading the provider's error text
 * is the exception to the throwing: it gives an empty string instead.
 */
#include "core/auth/identity_answers.h"

#include "core/network/http_failure.h"
#include "zivazivu_sdk/src/json_text.h"

namespace zivazivu {
namespace {

HttpFailure badAnswer(const char* why) {
    return HttpFailure(HttpFailure::Kind::BadResponse, QString::fromLatin1(why));
}

// The provider gives lifetimes as decimal text; a missing or odd one is a
// failure of the answer, not a session without end.
qint64 lifetime(const boost::json::object& answer, std::string_view key) {
    // An empty text fails the conversion just as "1h" does, so both throw; "3600" gives 3600,
    // while "0" and "-5" parse but are refused by the range check.
    bool ok = false;
    const qint64 seconds = sdk::stringOrEmpty(answer, key).toLongLong(&ok);
    if (!ok || seconds <= 0)
        throw badAnswer("The sign-in answer has no token lifetime.");
    return seconds;
}

} // namespace

IdentitySignIn signInFromAnswer(const boost::json::object& answer) {
    IdentitySignIn result{sdk::stringOrEmpty(answer, "idToken"),
                          sdk::stringOrEmpty(answer, "refreshToken"),
                          0,
                          sdk::stringOrEmpty(answer, "localId"),
                          sdk::stringOrEmpty(answer, "email"),
                          sdk::stringOrEmpty(answer, "displayName")};
    if (result.idToken.isEmpty())
        throw badAnswer("The sign-in answer has no identity token.");
    result.expiresIn = lifetime(answer, "expiresIn");
    return result;
}

// The refresh answer spells its keys with underscores and calls the account id "user_id", hence a
// reader apart from signInFromAnswer. Email and display name stay empty here, so a caller that
// needs them must keep those from the earlier sign-in.
IdentitySignIn renewalFromAnswer(const boost::json::object& answer) {
    IdentitySignIn result{sdk::stringOrEmpty(answer, "id_token"),
                          sdk::stringOrEmpty(answer, "refresh_token"),
                          0,
                          sdk::stringOrEmpty(answer, "user_id"),
                          {},
                          {}};
    if (result.idToken.isEmpty())
        throw badAnswer("The token refresh gave no identity token.");
    result.expiresIn = lifetime(answer, "expires_in");
    return result;
}

AuthUser accountFromLookup(const boost::json::object& answer) {
    const boost::json::value* users = answer.if_contains("users");
    // The order of the tests matters: front() may only be called on an array that has an element.
    if (!users || !users->is_array() || users->as_array().empty() ||
        !users->as_array().front().is_object())
        throw badAnswer("The identity service does not know this account.");
    const boost::json::object& user = users->as_array().front().as_object();
    return AuthUser{sdk::stringOrEmpty(user, "localId"), sdk::stringOrEmpty(user, "email"),
                    sdk::stringOrEmpty(user, "displayName")};
}

// Runs while another failure is being reported, so an answer of an unexpected shape gives empty
// text and does not throw over the first error.
QString providerMessageOf(const boost::json::value& answer) {
    if (!answer.is_object())
        return {};
    const boost::json::value* error = answer.as_object().if_contains("error");
    if (!error || !error->is_object())
        return {};
    return sdk::stringOrEmpty(error->as_object(), "message");
}

} // namespace zivazivu
