/*
 * Tests what the app knows of the signed-in user: the live ProfileState and the copy that
 * ProfileCache keeps on disk. A refresh takes name, e-mail and id from /auth/me and the avatar
 * from /profile, and falls back to the sign-in provider's user when the account gives nothing
 * useful. ProfileState is one object for the whole process, so what a test leaves in it would
 * reach the next. ProfileCache takes no user as an argument: whoever is signed in at the moment of
 * the call decides which copy is meant, so the sign-ins between the calls are part of each test.
 */
#include "state/profile_cache.h"
#include "state/profile_state.h"

#include "core/account_cache_dir.h"
#include "core/auth/firebase_auth_service.h"
#include "support/fake_deployment.h"
#include "support/sync_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::FakeReply;
using zivazivu::testing::jsonReply;
using zivazivu::testing::syncWait;

namespace {

// Clears the shared state on both sides of a test. The destructor's body runs before the members
// are destroyed, so the last clear still has the fake deployment in place.
class ProfileStateTest : public ::testing::Test {
protected:
    ProfileStateTest() { state.clear(); }
    ~ProfileStateTest() override { state.clear(); }

    FakeDeployment deployment;
    ProfileState& state = ProfileState::instance();
};

// "---" stands for an unset value, also when the server sends it as the name. The name is then
// built from the two parts with the spaces trimmed: " Tessa " and "Marvenu" give "Tessa Marvenu".
TEST_F(ProfileStateTest, JoinsTheGivenAndFamilyNamesWhenTheNameIsUnset) {
    deployment.signInRest("u1", "tessa@zivazivu.test");
    deployment.server.setReply(
        "GET", "/auth/me",
        jsonReply(200, R"({"name":"---","first_name":" Tessa ","family_name":"Marvenu"})"));
    deployment.server.setReply("GET", "/profile",
                               jsonReply(200, R"({"avatar_url":"https://x.test/a.png"})"));
    syncWait(state.refresh());
    EXPECT_EQ(state.name(), "Tessa Marvenu");
    // The account did answer, so an e-mail it left out stays unset and is not filled in from the
    // address of the session.
    EXPECT_EQ(state.email(), "---");
    EXPECT_EQ(state.data().value("source"), "firebase");
    EXPECT_EQ(state.avatarUrl(), "https://x.test/a.png");
    EXPECT_TRUE(state.loaded());
}

// With /auth/me failing, the provider's user supplies everything: its address serves as both name
// and e-mail, and its id as "sub".
TEST_F(ProfileStateTest, AFailingAccountFallsBackToTheProvidersUser) {
    deployment.restoreSession("u1", "ana@zivazivu.test");
    deployment.server.setReply("GET", "/auth/me", jsonReply(500, R"({"secret":"x"})"));
    deployment.server.setReply("GET", "/profile", jsonReply(500, "{}"));
    state.setAvatarUrl(QStringLiteral("kept"));
    syncWait(state.refresh());
    EXPECT_EQ(state.name(), "ana@zivazivu.test");
    EXPECT_EQ(state.email(), "ana@zivazivu.test");
    EXPECT_EQ(state.data().value("sub"), "u1");
    // A failed /profile says nothing about the avatar, so the one already held stays.
    EXPECT_EQ(state.avatarUrl(), "kept");
}

TEST_F(ProfileStateTest, ARestSessionWithNothingUsefulIsTheDevUser) {
    deployment.signInRest("u1", "x@zivazivu.test");
    // Valid JSON but not an object, so there is no field to take a name from. A REST session then
    // ends at "Dev User", not at its e-mail address.
    deployment.server.setReply("GET", "/auth/me", jsonReply(200, "[]"));
    deployment.server.setReply("GET", "/profile", jsonReply(200, "{}"));
    state.setAvatarUrl(QStringLiteral("old"));
    syncWait(state.refresh());
    EXPECT_EQ(state.name(), "Dev User");
    // Here /profile did answer, without an avatar, and that clears the old one, unlike the failed
    // request in the test above.
    EXPECT_FALSE(state.avatarUrl());
}

TEST_F(ProfileStateTest, ASecondRefreshReturnsAtOnceAndNobodySignedInChangesNothing) {
    // With nobody signed in, the refresh ends without a request and without the loaded mark.
    syncWait(state.refresh());
    EXPECT_FALSE(state.loaded());
    EXPECT_TRUE(deployment.server.requests().empty());

    deployment.signInRest("u1", "x@zivazivu.test");
    FakeReply slow = jsonReply(200, R"({"name":"Ana"})");
    // The delay keeps the first refresh waiting for its answer while the second one is called.
    slow.delayBeforeHeaders = std::chrono::milliseconds(100);
    deployment.server.setReply("GET", "/auth/me", slow);
    deployment.server.setReply("GET", "/profile", jsonReply(200, "{}"));
    // Made after the sign-in, so that it counts only the changes from the two refreshes.
    QSignalSpy spy(&state, &ProfileState::changed);
    auto first = state.refresh();
    syncWait(state.refresh());
    syncWait(std::move(first));
    EXPECT_EQ(spy.size(), 2);
    EXPECT_EQ(state.name(), "Ana");
}

// A sign-out while a refresh waits for either answer: the old account's
// name, e-mail, id and avatar do not come back, nor does the loaded mark.
TEST_F(ProfileStateTest, ARefreshOverTakenByASignOutLeavesTheStateCleared) {
    // Each path is the slow one in turn, so the sign-out falls once into the wait for the account
    // and once into the wait for the avatar.
    for (const char* slowPath : {"/auth/me", "/profile"}) {
        // The wait below looks for a recorded request, and one left from the round before would
        // end it too early.
        deployment.server.reset();
        deployment.signInRest("u1", "ana@zivazivu.test");
        FakeReply me = jsonReply(200, R"({"name":"Ana","email":"ana@zivazivu.test","sub":"u1"})");
        FakeReply profile = jsonReply(200, R"({"avatar_url":"https://x.test/a.png"})");
        (QString::fromLatin1(slowPath) == "/auth/me" ? me : profile).delayBeforeHeaders =
            std::chrono::milliseconds(200);
        deployment.server.setReply("GET", "/auth/me", me);
        deployment.server.setReply("GET", "/profile", profile);
        auto running = state.refresh();
        // The clear must come after the slow request has arrived and before its answer, which the
        // 200 ms delay leaves time for.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !deployment.server.requestsTo("GET", slowPath).empty();
        })) << slowPath;
        state.clear();
        // The overtaken refresh is run to its end, because its late answer is what could bring the
        // old values back.
        syncWait(std::move(running));
        EXPECT_EQ(state.name(), "---") << slowPath;
        EXPECT_EQ(state.email(), "---") << slowPath;
        EXPECT_EQ(state.data().value("sub"), "---") << slowPath;
        EXPECT_FALSE(state.avatarUrl()) << slowPath;
        EXPECT_FALSE(state.loaded()) << slowPath;
        EXPECT_FALSE(state.loading()) << slowPath;
    }
}

TEST_F(ProfileStateTest, TheCacheBelongsToItsUserAndGoesWithASignOut) {
    deployment.signInRest("u1", "ana@zivazivu.test");
    Profile profile;
    profile.nume = QStringLiteral("Popescu");
    profile.prenume = QStringLiteral("Ana");
    profile.avatarUrl = QStringLiteral("https://x.test/a.png");
    ProfileCache::save(profile);
    // The avatar is not part of the saved copy: it was set when saving, yet the copy read back has
    // none.
    profile.avatarUrl.reset();
    EXPECT_EQ(ProfileCache::read(), profile);

    deployment.signInRest("u2", "mihai@zivazivu.test");
    EXPECT_FALSE(ProfileCache::read());

    deployment.signInRest("u1", "ana@zivazivu.test");
    syncWait(FirebaseAuthService::instance().signOut());
    // The same user signs in again, so the owner fits. Finding no copy now means that the sign-out
    // removed it, not that it is merely withheld from someone else.
    deployment.signInRest("u1", "ana@zivazivu.test");
    EXPECT_FALSE(ProfileCache::read());
}

TEST_F(ProfileStateTest, AnUnreadableCacheReadsAsNone) {
    deployment.signInRest("u1", "ana@zivazivu.test");
    const QString folder = AccountCacheDir::forCurrent(QString::fromLatin1(ProfileCache::kFolder));
    // Without a folder the path below would become "/profile.json" at the root of the disk, so the
    // test stops here.
    ASSERT_FALSE(folder.isEmpty());
    const QString path = folder + "/profile.json";
    // Three ways to be unreadable: no JSON at all, JSON that is not an object, and an object whose
    // field has the wrong type.
    for (const char* text : {"not json", "[1]", R"({"nume":5})"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        EXPECT_FALSE(ProfileCache::read()) << text;
    }
}

// The copy is the user's alone; the plain copy earlier versions kept among
// the preferences is neither read nor kept.
TEST_F(ProfileStateTest, TheCacheIsAFileOfTheUserAloneAndThePlainCopyGoes) {
    deployment.signInRest("u1", "ana@zivazivu.test");
    // The old copy names u1, who is also signed in, so it is not being ignored because of a
    // different owner.
    deployment.preferences.setValue(ProfileCache::kOwnerKey, "u1");
    deployment.preferences.setValue(ProfileCache::kKey, R"({"nume":"Vechi","prenume":"Ana"})");
    EXPECT_FALSE(ProfileCache::read());

    Profile profile;
    profile.nume = QStringLiteral("Popescu");
    ProfileCache::save(profile);
    EXPECT_FALSE(deployment.preferences.contains(ProfileCache::kKey));
    EXPECT_FALSE(deployment.preferences.contains(ProfileCache::kOwnerKey));
    const QFileInfo file(AccountCacheDir::forCurrent(QString::fromLatin1(ProfileCache::kFolder)) +
                         "/profile.json");
    ASSERT_TRUE(file.exists());
    // Qt reports the owner's rights twice when the current user owns the file. The exact match is
    // mode 0600: any right for the group or others would fail it.
    EXPECT_EQ(file.permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(ProfileCache::read(), profile);
}

// A copy that cannot be written is the caller's to know; the copy before it
// stays readable, and nobody signed in writes nothing and fails nothing.
TEST_F(ProfileStateTest, ACopyThatCannotBeWrittenFailsTowardsTheCaller) {
    Profile profile;
    profile.nume = QStringLiteral("Popescu");
    EXPECT_NO_THROW(ProfileCache::save(profile));

    deployment.signInRest("u1", "ana@zivazivu.test");
    const QString path =
        AccountCacheDir::forCurrent(QString::fromLatin1(ProfileCache::kFolder)) + "/profile.json";
    QFile::remove(path);
    // A folder at the file's path makes the write fail for every user, root included, which taking
    // away write permission would not.
    ASSERT_TRUE(QDir().mkpath(path)) << "a folder where the file goes";
    EXPECT_THROW(ProfileCache::save(profile), std::runtime_error);
    EXPECT_FALSE(ProfileCache::read());
    // Left in place, the folder would block any later save to this path.
    QDir(path).removeRecursively();
}

} // namespace
