// The identity provider's REST APIs (Identity Toolkit and Secure Token) over
// a plain client: no retries, no identity headers. Failures are HttpFailure;
// the provider's error text is in the answer's "error" → "message".
#pragma once

#include "core/auth/auth_user.h"
#include "core/auth/identity_answers.h"
#include "core/network/http_failure.h"
#include "core/network/network_thread.h"

#include <QCoroTask>

namespace zivazivu {

class IdentityToolkit {
public:
    using SignIn = IdentitySignIn;

    QCoro::Task<SignIn> signInWithPassword(QString email, QString password);
    QCoro::Task<SignIn> signInWithCustomToken(QString token);
    QCoro::Task<SignIn> signInWithIdp(QString postBody, QString requestUri);
    QCoro::Task<SignIn> signUp(QString email, QString password);
    QCoro::Task<void> setDisplayName(QString idToken, QString displayName);
    // The account behind an identity token.
    QCoro::Task<AuthUser> lookup(QString idToken);
    // A fresh identity token for the refresh token (Secure Token API).
    QCoro::Task<SignIn> refresh(QString refreshToken);

    // The provider's "error" → "message" of a failure's answer, or empty.
    static QString providerMessage(const HttpFailure& failure);
    // The client SDK's code for a provider message ("USER_DISABLED" →
    // "user-disabled"); an unknown message becomes its lower-case,
    // hyphenated first word.
    static QString sdkCode(const QString& providerMessage);

private:
    QCoro::Task<boost::json::object> call(QUrl url, QByteArray body, QByteArray contentType);
    QCoro::Task<SignIn> accounts(const char* operation, boost::json::object body);

    // Off the GUI thread, so that the session check's refresh leaves while
    // the first screen is being made.
    NetworkThread m_network;
};

} // namespace zivazivu
