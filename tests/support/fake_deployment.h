// Points every server of the deployment at one fake server, with fresh
// memory stores and fresh shared clients and sign-in service; undone when
// it goes.
#pragma once

#include "support/fake_http_server.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"

#include <QString>

namespace zivazivu::testing {

class FakeDeployment {
public:
    FakeDeployment();
    ~FakeDeployment();

    // An unsigned identity token like the emulator's.
    static QString idToken(const QString& uid, const QString& email, const QString& name = {});
    // A REST session for the user, as a password sign-in leaves it.
    void signInRest(const QString& uid, const QString& email);
    // The provider's session for the user, as a restart restores it.
    void restoreSession(const QString& uid, const QString& email,
                        const QString& refreshToken = "refresh-1");

    FakeHttpServer server;
    MemoryPreferencesStore& preferences;
    MemorySecureStore& secureStore;
};

} // namespace zivazivu::testing
