/*
 * Writes a session as one JSON object and reads it back. The two functions are each other's
 * inverse and share the key names, so a key renamed in one alone would come back empty, and for
 * the uid or refresh token the whole session would be dropped.
 */
#include "core/auth/kept_session.h"

#include "zivazivu_sdk/src/json_text.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace zivazivu {

QString keptSessionText(const IdentitySession& session) {
    // The expiry is written with milliseconds and read with the same format constant; the two must
    // change together.
    const boost::json::object object{
        {"uid", sdk::toJson(session.user.uid)},
        {"email", sdk::toJson(session.user.email)},
        {"display_name", sdk::toJson(session.user.displayName)},
        {"id_token", sdk::toJson(session.idToken)},
        {"refresh_token", sdk::toJson(session.refreshToken)},
        {"expires_at", sdk::toJson(session.expiresAt.toString(Qt::ISODateWithMs))},
    };
    return QString::fromStdString(boost::json::serialize(object));
}

std::optional<IdentitySession> keptSessionFrom(const QString& stored) {
    // With an error code the parser reports broken text without throwing, so an empty or damaged
    // entry ends as no session.
    boost::system::error_code error;
    const boost::json::value value = boost::json::parse(stored.toStdString(), error);
    if (error || !value.is_object())
        return std::nullopt;
    const boost::json::object& o = value.as_object();
    IdentitySession session{
        {sdk::stringOrEmpty(o, "uid"), sdk::stringOrEmpty(o, "email"),
         sdk::stringOrEmpty(o, "display_name")},
        sdk::stringOrEmpty(o, "id_token"),
        sdk::stringOrEmpty(o, "refresh_token"),
        QDateTime::fromString(sdk::stringOrEmpty(o, "expires_at"), Qt::ISODateWithMs)};
    // The identity token and expiry are not required: a text with an unreadable "expires_at" still
    // gives a session, whose expiresAt is then an invalid QDateTime.
    if (session.user.uid.isEmpty() || session.refreshToken.isEmpty())
        return std::nullopt;
    return session;
}

} // namespace zivazivu
