// Google sign-in for the desktop: the system browser opens the authorisation
// page, the answer comes back to a loopback redirect, and the code is
// exchanged with PKCE (S256) for the Google identity token.
#pragma once

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QString>

#include <chrono>

namespace zivazivu {

class GoogleSignIn {
public:
    static GoogleSignIn& instance();

    // The Google identity token of the chosen account (empty when the
    // exchange gave none). Throws AuthError when the user cancels, the
    // browser cannot be opened or the time runs out; HttpFailure when the
    // exchange fails.
    QCoro::Task<QString> authenticate();

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    struct Pkce {
        QString verifier;
        QString challenge;
    };
    static Pkce makePkce();

private:
    QNetworkAccessManager m_network;
    std::chrono::milliseconds m_timeout{std::chrono::minutes(5)};
};

} // namespace zivazivu
