// The identity provider's answers read into values: a sign-in, a token
// refresh, an account lookup and the provider's own error text. An answer
// without what it must hold is a failure of the answer (HttpFailure,
// BadResponse), never a session without a token or an end.
#pragma once

#include "core/auth/auth_user.h"

#include <boost/json/object.hpp>

#include <QString>

namespace zivazivu {

// A sign-in or a renewal: the identity token and how long it lives.
struct IdentitySignIn {
    QString idToken;
    QString refreshToken;
    qint64 expiresIn = 0;
    QString localId;
    QString email;
    QString displayName;
};

// An Identity Toolkit sign-in answer (signInWithPassword, signUp, ...).
IdentitySignIn signInFromAnswer(const boost::json::object& answer);
// A Secure Token answer to a refresh.
IdentitySignIn renewalFromAnswer(const boost::json::object& answer);
// The first account of a lookup answer.
AuthUser accountFromLookup(const boost::json::object& answer);
// The answer's "error" → "message", or empty.
QString providerMessageOf(const boost::json::value& answer);

} // namespace zivazivu
