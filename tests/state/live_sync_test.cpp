#include "state/live_sync.h"

#include "core/auth/firebase_auth_service.h"
#include "core/sync/live_sync_client_id.h"
#include "state/conditions_state.h"
#include "state/mobile_refresh.h"
#include "support/fake_deployment.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::FakeReply;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

const QString kMarker =
    QStringLiteral("/v1/projects/demo-zivazivu/databases/(default)/documents/live_sync/u1");

FakeReply marker(int rev, const QString& clientId, const char* domain = "symptoms") {
    const QString body =
        QStringLiteral(R"({"name":"x","fields":{"rev":{"integerValue":"%1"},)"
                       R"("client_id":{"stringValue":"%2"},"domain":{"stringValue":"%3"}}})")
            .arg(rev)
            .arg(clientId, QLatin1String(domain));
    return {200, {{"Content-Type", "application/json"}}, body.toUtf8()};
}

class LiveSyncTest : public ::testing::Test {
protected:
    LiveSyncTest() {
        clock.install();
        LiveSync::instance().setInterval(1000ms);
        LiveSync::instance().start();
    }
    ~LiveSyncTest() override { syncWait(FirebaseAuthService::instance().signOut()); }

    // The marker as the next read finds it; the first read happens at sign-in.
    void nextRead(FakeReply reply) {
        deployment.server.enqueueReply("GET", kMarker, std::move(reply));
        const std::size_t before = deployment.server.requests().size();
        clock.advance(1000ms);
        ASSERT_TRUE(deployment.server.waitForRequests(before + 1));
        QTest::qWait(30);
    }

    FakeDeployment deployment;
    ManualClock clock;
    QSignalSpy changes{&LiveSync::instance(), &LiveSync::changed};
    QSignalSpy conditions{&ConditionsState::instance(), &ConditionsState::changed};
};

TEST_F(LiveSyncTest, OnlyAnotherClientsChangeIsANotification) {
    const int countBefore = LiveSync::instance().changeCount();
    deployment.server.enqueueReply("GET", kMarker, marker(5, "phone"));
    deployment.restoreSession("u1", "ana@zivazivu.test");
    ASSERT_TRUE(deployment.server.waitForRequests(1));
    QTest::qWait(30);
    EXPECT_EQ(changes.size(), 0) << "the first snapshot only records the rev";

    nextRead(marker(5, "phone"));
    nextRead(marker(6, LiveSync::clientId()));
    EXPECT_EQ(changes.size(), 0);

    nextRead(marker(7, "phone", "weight"));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(conditions.size(), 1);
    EXPECT_EQ(LiveSync::instance().changeCount(), countBefore + 1);
    EXPECT_EQ(LiveSync::instance().lastDomain(), "weight");
    EXPECT_TRUE(MobileRefresh::instance().isArmed());
    const auto& sent = deployment.server.requests().back();
    EXPECT_TRUE(sent.header("Authorization")->startsWith("Bearer "));
}

TEST_F(LiveSyncTest, AMissingMarkerCountsAsRevZeroAndAFailureIsOnlyLogged) {
    deployment.server.enqueueReply("GET", kMarker, {404, {}, R"({"error":{"code":404}})"});
    deployment.restoreSession("u1", "ana@zivazivu.test");
    ASSERT_TRUE(deployment.server.waitForRequests(1));
    QTest::qWait(30);
    nextRead({500, {}, "down"});
    nextRead(marker(1, "phone"));
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(LiveSyncTest, ASignOutStopsFollowingTheMarker) {
    deployment.server.setReply("GET", kMarker, marker(1, "phone"));
    deployment.restoreSession("u1", "ana@zivazivu.test");
    ASSERT_TRUE(deployment.server.waitForRequests(1));
    QTest::qWait(30);
    syncWait(FirebaseAuthService::instance().signOut());
    clock.advance(5000ms);
    QTest::qWait(30);
    EXPECT_EQ(deployment.server.requests().size(), 1u);
}

TEST(LiveSyncClientId, EachRunHasItsOwnDesktopClientId) {
    const QRegularExpression shape(QStringLiteral("^macOS-[0-9a-z]{12}$"));
    const QString a = LiveSyncClientId::make();
    EXPECT_TRUE(shape.match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, LiveSyncClientId::make());
    EXPECT_EQ(LiveSync::clientId(), LiveSyncClientId::get());
}

} // namespace
