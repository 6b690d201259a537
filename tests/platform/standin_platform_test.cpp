#include "core/auth/mac_os_rest_auth.h"
#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "core/platform/platform_reads.h"
#include "core/platform/platform_session.h"
#include "standin/standin.h"
#include "state/active_profile_state.h"
#include "support/memory_preferences_store.h"
#include "support/sync_wait.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

standin::StandinSettings standinSettings() {
    standin::StandinSettings settings;
    settings.appPort = settings.aiPort = settings.platformPort = settings.documentsPort =
        settings.sitePort = settings.googlePort = 0;
    settings.seedDir =
        QDir(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR")).filePath(u"tools/standin/seed"_s);
    return settings;
}

QString demoToken(const char* email) {
    const auto part = [](const QByteArray& json) {
        return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return QString::fromLatin1(part(R"({"alg":"none"})") + '.' +
                               part(QByteArray(R"({"user_id":"u","email":")") + email + R"("})") +
                               '.');
}

PatientProfile person(qint64 id) {
    PatientProfile p;
    p.id = id;
    return p;
}

// The readers against the stand-in's app and platform frames.
class StandinPlatformTest : public ::testing::Test {
protected:
    StandinPlatformTest()
        : m_saved(DeploymentSettings::instance())
        , m_standin(
              standinSettings(), [](const QByteArray&) {},
              [] { return QDateTime::currentDateTimeUtc(); }) {
        m_standin.start();
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        DeploymentSettings settings = m_saved;
        settings.appServer = m_standin.app().baseUrl();
        DeploymentSettings::setInstance(settings);
        DioClient::reset();
        MacOsRestAuth::store(3600, demoToken("demo@zivazivu.test"));
        PlatformSession::reset();
        ActiveProfileState::instance().setProfilesForTesting(
            {person(101), person(102), person(103)}, person(101));
    }
    ~StandinPlatformTest() override {
        PlatformSession::reset();
        syncWait(ActiveProfileState::instance().clear());
        MacOsRestAuth::clear();
        DeploymentSettings::setInstance(m_saved);
        DioClient::reset();
    }

private:
    DeploymentSettings m_saved;
    standin::Standin m_standin;
};

TEST_F(StandinPlatformTest, TheDemoFamilysRecordReadsFromThePlatform) {
    const auto vitals = syncWait(PlatformReads::vitals());
    ASSERT_TRUE(vitals);
    EXPECT_EQ(vitals->size(), 8u);
    EXPECT_EQ(vitals->front().systolic, 124);
    EXPECT_EQ(vitals->front().pulse, 68);
    const auto labs = syncWait(PlatformReads::labs());
    ASSERT_TRUE(labs);
    EXPECT_EQ(labs->size(), 4u);
    EXPECT_EQ(labs->front().sourceRef, u"d101-analize"_s);
    EXPECT_EQ(syncWait(PlatformReads::medications())->size(), 3u);
    EXPECT_EQ(syncWait(PlatformReads::immunizations())->size(), 2u);
    EXPECT_EQ(syncWait(PlatformReads::allergies())->front().substance, u"Penicilină"_s);
    EXPECT_EQ(syncWait(PlatformReads::diseases())->size(), 3u);
    const auto documents = syncWait(PlatformReads::documents());
    ASSERT_TRUE(documents);
    ASSERT_EQ(documents->size(), 2u);
    EXPECT_EQ(documents->front().files.size(), 2u);
    EXPECT_TRUE(documents->front().files.front().url.startsWith(u"http://127.0.0.1:"_s));
}

TEST_F(StandinPlatformTest, AnotherPersonOfTheFamilyHasTheirOwnRecord) {
    const auto medications = syncWait(PlatformReads::medications(102));
    ASSERT_TRUE(medications);
    ASSERT_EQ(medications->size(), 1u);
    EXPECT_EQ(medications->front().doseUnit, u"ml"_s);
}

TEST_F(StandinPlatformTest, AnotherAccountsPersonGetsNoPlatformHandle) {
    MacOsRestAuth::store(3600, demoToken("demo2@zivazivu.test"));
    EXPECT_FALSE(syncWait(PlatformReads::medications(103)));
}

} // namespace
