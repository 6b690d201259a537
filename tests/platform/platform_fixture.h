// The app server and the platform server as one fake, a signed-in user and
// a fresh platform session.
#pragma once

#include "core/auth/firebase_auth_service.h"
#include "core/auth/mac_os_rest_auth.h"
#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "core/platform/platform_session.h"
#include "state/active_profile_state.h"
#include "support/fake_http_server.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/sync_wait.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace zivazivu::testing {

inline FakeReply jsonAnswer(int status, QByteArray body) {
    return jsonReply(status, std::move(body));
}

// Sets only the id and the access; the other fields keep their defaults.
inline PatientProfile person(qint64 id, QString access = QStringLiteral("home")) {
    PatientProfile p;
    p.id = id;
    p.access = std::move(access);
    return p;
}

// Both base addresses point at the one fake server, so its request list shows what went to either
// side, and an empty list means that nothing was sent at all.
class PlatformFixture : public ::testing::Test {
protected:
    PlatformFixture() {
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        clock.install();
        // Read from an empty environment, so the machine's own variables cannot lead a test to a
        // real server.
        DeploymentSettings settings =
            DeploymentSettings::read(QProcessEnvironment(), DeploymentSettings::Fallback::StandIns);
        settings.appServer = server.baseUrl();
        settings.platformServer = server.baseUrl();
        DeploymentSettings::setInstance(settings);
        DioClient::reset();
        FirebaseAuthService::reset();
        // A stored identity token good for an hour spares the tests a sign-in.
        MacOsRestAuth::store(3600, QStringLiteral("identity-token"));
        PlatformSession::reset();
        // Person 101 is active; 104 is present with linked access.
        ActiveProfileState::instance().setProfilesForTesting({person(101), person(104, "linked")},
                                                             person(101));
    }
    // Members are destroyed after this body, so the server and the clock still exist while the
    // shared state is cleared.
    ~PlatformFixture() override {
        PlatformSession::reset();
        zivazivu::testing::syncWait(ActiveProfileState::instance().clear());
        MacOsRestAuth::clear();
        DioClient::reset();
    }

    // The app server knows the person's record and the platform gives tokens.
    void connectable(qint64 id = 101, QByteArray address = R"({"patient":"pat-101"})") {
        server.setReply("GET", QStringLiteral("/profiles/%1/platform").arg(id),
                        jsonAnswer(200, std::move(address)));
        // The access token "pa" is what later requests must carry as their bearer.
        server.setReply("POST", "/oauth/token",
                        jsonAnswer(200, R"({"access_token":"pa","refresh_token":"pr",
                                            "expires_in":1800})"));
    }

    std::size_t requestsTo(const QByteArray& method, const QString& path) const {
        return server.requestsTo(method, path).size();
    }

    // A fixed instant, so token lifetimes do not depend on the day of the run.
    ManualClock clock{QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC)};
    FakeHttpServer server;
};

} // namespace zivazivu::testing
