/*
 * Runs the preferences, settings, device-login and account-deletion calls against a fake
 * deployment, checking both what is read from the replies and the exact bytes sent. A test scripts
 * its replies on the deployment's server first, then drives the returned task to its end with
 * syncWait, and afterwards looks at the result or at the recorded requests, which are indexed in
 * the order they were sent. JSON bodies are compared as text, so key order counts too.
 */
#include "core/network/http_failure.h"
#include "services/device_login_api.h"
#include "services/preferences_api.h"
#include "services/settings_api.h"

#include "support/fake_deployment.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::FakeReply;
using zivazivu::testing::jsonReply;
using zivazivu::testing::syncWait;

namespace {

class AccountEndpointsTest : public ::testing::Test {
protected:
    // The session exists before any test body runs. Account deletion needs it for its Bearer
    // header, and the device-login test needs it so that a missing Authorization header means
    // something.
    AccountEndpointsTest() { deployment.signInRest("u1", "ana@zivazivu.test"); }
    FakeDeployment deployment;
};

TEST_F(AccountEndpointsTest, ListsCountriesAndLanguagesAndReadsAnythingElseAsEmpty) {
    deployment.server.setReply(
        "GET", "/preferences/countries",
        jsonReply(200, R"([{"code":"RO","native_name":"România","name":"Romania"}])"));
    // An object in place of the list reads as no languages, even though it holds an "items" key.
    deployment.server.setReply("GET", "/preferences/languages", jsonReply(200, R"({"items":[]})"));
    const QList<Country> countries = syncWait(getCountries());
    ASSERT_EQ(countries.size(), 1);
    EXPECT_EQ(countries[0], (Country{"RO", "România", "Romania"}));
    EXPECT_TRUE(syncWait(getLanguages()).isEmpty());
}

TEST_F(AccountEndpointsTest, AnUpdateSendsOnlyTheGivenFields) {
    // phone_verified is the text "true", not the boolean, so it must read as false below.
    deployment.server.setReply(
        "PATCH", "/preferences/user",
        jsonReply(200, R"({"preferred_language":"ro","phone_verified":"true"})"));
    const UserPreferences answer =
        syncWait(updateUserPreferences({.language = QStringLiteral("ro")}));
    EXPECT_EQ(deployment.server.requests().at(0).body, R"({"preferred_language":"ro"})");
    EXPECT_EQ(answer.preferredLanguage, "ro");
    EXPECT_FALSE(answer.phoneVerified);
    // No new reply is scripted here, so this call relies on the one set above still standing.
    // Fields left out of the initializer are absent from the body, not sent as null.
    syncWait(updateUserPreferences(
        {.country = QStringLiteral("RO"), .termsAccepted = true, .phone = QStringLiteral("07")}));
    EXPECT_EQ(deployment.server.requests().at(1).body,
              R"({"country":"RO","terms_accepted":true,"phone":"07"})");
}

TEST_F(AccountEndpointsTest, PreferencesOfTheWrongShapeAreTheClientsFailure) {
    // All three bodies arrive with status 200, so the failure can come only from reading them: an
    // array, a number where text belongs, and nothing at all.
    for (const QByteArray& body :
         {QByteArray("[1]"), QByteArray(R"({"country":5})"), QByteArray("")}) {
        deployment.server.setReply("GET", "/preferences/user", jsonReply(200, body));
        try {
            syncWait(getUserPreferences());
            FAIL() << body.toStdString();
        } catch (const HttpFailure& failure) {
            EXPECT_EQ(failure.kind(), HttpFailure::Kind::BadResponse);
            EXPECT_EQ(failure.status(), 200);
        }
    }
}

TEST_F(AccountEndpointsTest, SettingsReadWithDefaultsAndNeverFail) {
    // The units are left out of the reply to show their defaults, and the whole number 172 is read
    // as a double.
    deployment.server.enqueueReply("GET", "/settings/me",
                                   jsonReply(200, R"({"notifications":false,"height_cm":172})"));
    const UserSettings read = syncWait(SettingsApi::me());
    EXPECT_EQ(read.weightUnit, "kg");
    EXPECT_EQ(read.temperatureUnit, "C");
    EXPECT_FALSE(read.notifications);
    EXPECT_EQ(read.heightCm, 172.0);
    // A server error, an empty body and a mistyped flag each give the full defaults. In the last
    // case notifications ends up true, the default, and not false as the text "no" might suggest.
    for (FakeReply reply :
         {jsonReply(500, "{}"), jsonReply(200, ""), jsonReply(200, R"({"notifications":"no"})")}) {
        deployment.server.enqueueReply("GET", "/settings/me", reply);
        EXPECT_EQ(syncWait(SettingsApi::me()), UserSettings());
    }
}

TEST_F(AccountEndpointsTest, SavingSettingsSendsAHeightOnlyWhenThereIsOne) {
    deployment.server.setReply("PUT", "/settings/me", jsonReply(200, ""));
    const UserSettings sent = syncWait(SettingsApi::save(UserSettings()));
    // Fresh settings hold no height, so height_cm is left out altogether.
    EXPECT_EQ(
        deployment.server.requests().at(0).body,
        R"({"weight_unit":"kg","height_unit":"cm","temperature_unit":"C","notifications":true})");
    EXPECT_EQ(sent, UserSettings());
    // An empty optional means "keep": 180.5 survives the second copyWith, so that call cannot
    // clear a height.
    EXPECT_EQ(UserSettings().copyWith(180.5).copyWith(std::nullopt).heightCm, 180.5);
}

TEST_F(AccountEndpointsTest, DeviceLoginGoesWithoutIdentityAndReadsItsDefaults) {
    deployment.server.setReply(
        "POST", "/auth/device-login",
        jsonReply(200, R"({"code":"AB12","poll_key":"pk","qr":"zivazivu://login/AB12"})"));
    // The reply is registered under the decoded path, while rawPath below shows the same path as
    // sent, with the space as %20.
    deployment.server.setReply("GET", "/auth/device-login/AB 12", jsonReply(200, ""));
    const DeviceLoginStart start = syncWait(DeviceLoginApi::start());
    EXPECT_EQ(start.code, "AB12");
    // The reply names no lifetime, so 180 seconds is the default.
    EXPECT_EQ(start.expiresIn, std::chrono::seconds(180));
    const DeviceLoginPoll poll =
        syncWait(DeviceLoginApi::poll(QStringLiteral("AB 12"), QStringLiteral("p&k")));
    EXPECT_EQ(poll.status, "pending");
    EXPECT_FALSE(poll.token);
    const auto& requests = deployment.server.requests();
    EXPECT_EQ(requests.at(0).body, R"({"platform":"macos"})");
    EXPECT_EQ(requests.at(1).rawPath, "/auth/device-login/AB%2012");
    // The ampersand in the key has to travel as %26; sent bare it would end the k parameter after
    // "p".
    EXPECT_EQ(requests.at(1).rawQuery, "k=p%26k");
    for (const auto& request : requests)
        EXPECT_FALSE(request.header("Authorization"));
}

TEST_F(AccountEndpointsTest, ADeviceLoginStartNeedsABody) {
    deployment.server.setReply("POST", "/auth/device-login", jsonReply(200, ""));
    // A poll with an empty body reads as pending, but a start without one has no code to offer and
    // must throw.
    EXPECT_THROW(syncWait(DeviceLoginApi::start()), HttpFailure);
}

TEST_F(AccountEndpointsTest, DeletingTheAccountCallsUserMe) {
    deployment.server.setReply("DELETE", "/user/me", {204});
    syncWait(deleteAccount());
    EXPECT_EQ(deployment.server.requests().at(0).header("Authorization")->left(7), "Bearer ");
}

} // namespace
