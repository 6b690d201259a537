#include "core/auth/auth_diag.h"
#include "core/auth/mac_os_rest_auth.h"

#include "support/fake_deployment.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::ManualClock;
using zivazivu::testing::MemoryPreferencesStore;

namespace {

QString tokenWithPayload(const QByteArray& payload) {
    return QStringLiteral("h.%1.s").arg(QString::fromLatin1(
        payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
}

// The token ends after 59 minutes; the account it named stays known until
// the session is cleared, so that a refused renewal can still sign it out.
TEST(MacOsRestAuth, ASessionOfAnHourLastsFiftyNineMinutes) {
    ManualClock clock;
    clock.install();
    MacOsRestAuth::store(3600, FakeDeployment::idToken("u1", "a@b.test"));
    clock.advance(59min - 1s);
    EXPECT_TRUE(MacOsRestAuth::hasToken());
    EXPECT_EQ(MacOsRestAuth::uid(), "u1");
    clock.advance(2s);
    EXPECT_FALSE(MacOsRestAuth::hasToken());
    EXPECT_FALSE(MacOsRestAuth::token());
    EXPECT_EQ(MacOsRestAuth::uid(), "u1");
    MacOsRestAuth::store(3600, FakeDeployment::idToken("u2", "c@d.test"));
    EXPECT_EQ(MacOsRestAuth::uid(), "u2");
    MacOsRestAuth::clear();
    EXPECT_FALSE(MacOsRestAuth::uid());
}

// An hour's token is renewed five minutes before it ends, a short one
// halfway; one without a refresh token never.
TEST(MacOsRestAuth, ATokenIsDueForRenewalBeforeItEnds) {
    const struct {
        qint64 lifetime;
        QString refreshToken;
        std::optional<std::chrono::seconds> due;
    } cases[] = {
        {3600, QStringLiteral("r1"), 54min},
        {120, QStringLiteral("r1"), 30s},
        {3600, QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        ManualClock clock;
        clock.install();
        MacOsRestAuth::store(c.lifetime, FakeDeployment::idToken("u1", "a@b.test"), c.refreshToken);
        EXPECT_EQ(MacOsRestAuth::refreshToken().has_value(), !c.refreshToken.isEmpty());
        if (c.due) {
            clock.advance(*c.due - 1s);
            EXPECT_FALSE(MacOsRestAuth::renewalDue()) << c.lifetime;
            clock.advance(1s);
            EXPECT_TRUE(MacOsRestAuth::renewalDue()) << c.lifetime;
            EXPECT_TRUE(MacOsRestAuth::hasToken()) << c.lifetime;
        } else {
            clock.advance(2h);
            EXPECT_FALSE(MacOsRestAuth::renewalDue());
        }
        MacOsRestAuth::clear();
        EXPECT_FALSE(MacOsRestAuth::refreshToken());
    }
}

TEST(MacOsRestAuth, ReadsTheUserIdOfAnIdentityToken) {
    struct Case {
        std::optional<QString> token;
        std::optional<QString> uid;
    };
    const Case cases[] = {
        {tokenWithPayload(R"({"sub":"s1","user_id":"u1"})"), "s1"},
        {tokenWithPayload(R"({"user_id":"u1"})"), "u1"},
        {tokenWithPayload(R"({"sub":null,"user_id":"u1"})"), "u1"},
        {tokenWithPayload(R"({"sub":""})"), std::nullopt},
        {tokenWithPayload(R"({"sub":7})"), std::nullopt},
        {tokenWithPayload(R"([1])"), std::nullopt},
        {QStringLiteral("only.two"), std::nullopt},
        {QStringLiteral("a.%%%.c"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MacOsRestAuth::uidFromIdToken(c.token), c.uid)
            << c.token.value_or("none").toStdString();
}

class AuthDiagTest : public ::testing::Test {
protected:
    AuthDiagTest() { clock.install(); }
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(7, 5, 27), Qt::UTC)};
    MemoryPreferencesStore& store = MemoryPreferencesStore::installFresh();
};

TEST_F(AuthDiagTest, KeepsTheNewestTenWithTheLocalTime) {
    for (int i = 1; i <= 11; ++i)
        AuthDiag::record(QStringLiteral("event %1").arg(i));
    const QStringList events = AuthDiag::read();
    ASSERT_EQ(events.size(), 10);
    // Bucharest is two hours ahead in March.
    EXPECT_EQ(events.first(), "03-14T09:05:27 event 2");
    EXPECT_EQ(events.last(), "03-14T09:05:27 event 11");
    AuthDiag::clear();
    EXPECT_TRUE(AuthDiag::read().isEmpty());
}

TEST_F(AuthDiagTest, SummarisesTheTwoInnermostFramesOfOurOwnCode) {
    const QString trace = QStringLiteral(
        "#0      qt_message (/usr/lib/libQt6Core.so:1:1)\n"
        "#1      FirebaseAuthService::signOut "
        "(/work/src/app/core/auth/firebase_auth_service.cpp:12:3)\n"
        "#2      AuthService::handleUnauthorized (/work/src/app/state/auth_service.cpp:30:5)\n"
        "#3      HistoryPage::load (/work/src/app/pages/history_page.cpp:9:1)\n");
    EXPECT_EQ(AuthDiag::callerSummary(trace),
              "FirebaseAuthService::signOut (core/auth/firebase_auth_service.cpp:12:3) < "
              "AuthService::handleUnauthorized (state/auth_service.cpp:30:5)");
    EXPECT_EQ(AuthDiag::callerSummary(QStringLiteral("#0 f (/x/src/app/a.cpp:1:2)")),
              "f (a.cpp:1:2)");
    EXPECT_EQ(AuthDiag::callerSummary(QStringLiteral("#0 f (/usr/lib/x.so)")), "");
}

TEST_F(AuthDiagTest, WithoutAStoreItOnlyLogs) {
    PreferencesStore::install(nullptr);
    AuthDiag::record(QStringLiteral("lost"));
    EXPECT_TRUE(AuthDiag::read().isEmpty());
}

} // namespace
