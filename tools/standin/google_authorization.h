// A stand-in for Google's authorisation server: the authorise page signs
// in the demo account at once and redirects back to the loopback address
// with a code; the token endpoint checks the PKCE verifier and answers an
// unsigned identity token, which the identity emulator accepts.
#pragma once

#include "standin/router.h"

#include <QHash>

namespace zivazivu::standin {

class GoogleAuthorization {
public:
    // GET /o/oauth2/v2/auth and POST /token.
    void addRoutes(Router& router);

private:
    struct Grant {
        QString challenge;
        QString redirectUri;
        QString clientId;
        QString email;
    };

    void authorize(http::Exchange& exchange);
    void token(http::Exchange& exchange);

    QHash<QString, Grant> m_grants;
};

} // namespace zivazivu::standin
