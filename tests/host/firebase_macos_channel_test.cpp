/*
 * Sends calls through a MethodChannel on the messenger the channel is installed on, then checks
 * the reply, the group passed to the access-group switch and the window's appearance. The
 * fixture's start() has to run before a call, since it builds the settings, the window and the
 * handler in that order. The switch it installs is a recorder that can be told to throw, so
 * fixture tests see which group was picked without moving a store. The last test leaves the
 * channel out and runs the default switch against an in-memory store.
 */
#include "firebase_macos_channel.h"
#include "host_defaults_fixture.h"
#include "main_window.h"

#include "core/method_channel.h"
#include "core/secure_store.h"
#include "support/memory_secure_store.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::host;
using zivazivu::testing::HostDefaultsFile;
using zivazivu::testing::syncWait;

namespace {

// A window with the channel installed, whose access-group switch records
// what it is asked and refuses when told to.
class FirebaseMacosChannelTest : public ::testing::Test {
protected:
    // May be called again within a test to try other defaults; it leaves switched as it is, so a
    // loop has to clear that list itself.
    void start(const QVariantMap& defaults = {}) {
        m_defaults = std::make_unique<HostDefaultsFile>(defaults);
        m_window = std::make_unique<MainWindow>(m_defaults->settings());
        // The lambda reads refusal when it is called, so a test may set it after start(). The
        // group is recorded before the throw, which is why a refused group still appears in
        // switched.
        installFirebaseMacosChannel(m_messenger, *m_window, [this](const QString& group) {
            switched.append(group);
            if (!refusal.isEmpty())
                throw SecureStoreError(refusal.toStdString());
        });
    }

    // The reply as the application sees it: a value, or the error's code and message.
    QVariant call(const QString& method, const QVariant& argument = {}) {
        return syncWait(
            MethodChannel(kFirebaseMacosChannel, m_messenger).invokeMethod(method, argument));
    }

    PlatformException callFails(const QString& method, const QVariant& argument = {}) {
        try {
            call(method, argument);
        } catch (const PlatformException& e) {
            return e;
        }
        // ADD_FAILURE marks the test as failed but does not return, so an empty exception is
        // handed back and the caller's checks go on.
        ADD_FAILURE() << "expected an error reply to " << method.toStdString();
        return PlatformException({}, {}, {});
    }

    MainWindow& window() { return *m_window; }

    QStringList switched;
    QString refusal;

private:
    // Members are destroyed in reverse order, so the window goes before the settings it was built
    // on, and the messenger goes last.
    MethodMessenger m_messenger;
    std::unique_ptr<HostDefaultsFile> m_defaults;
    std::unique_ptr<MainWindow> m_window;
};

const QString kSet = QStringLiteral("setKeychainAccessGroup");
const QString kGroupsKey = QStringLiteral("keychain-access-groups");

} // namespace

TEST_F(FirebaseMacosChannelTest, WithoutGrantedGroupsTheArgumentIsTheGroup) {
    start();
    EXPECT_FALSE(call(kSet, QStringLiteral("com.zivazivu.tamsel")).isValid());
    EXPECT_EQ(switched, QStringList{QStringLiteral("com.zivazivu.tamsel")});
}

// With two groups granted the first is taken, whether the argument is a string, missing or a
// number, so three calls record "team.first" three times.
TEST_F(FirebaseMacosChannelTest, AGrantedGroupWinsOverAnyArgument) {
    start(
        {{kGroupsKey, QVariantList{QStringLiteral("team.first"), QStringLiteral("team.second")}}});
    call(kSet, QStringLiteral("ignored"));
    call(kSet);
    call(kSet, 12);
    EXPECT_EQ(switched, QStringList(3, QStringLiteral("team.first")));
}

// The grants tried are an empty list, a list holding a number and a bare string instead of a list.
// In these cases the argument is used as if nothing had been granted.
TEST_F(FirebaseMacosChannelTest, UnusableGrantsCountAsNone) {
    for (const QVariant& grant :
         {QVariant(QVariantList{}), QVariant(QVariantList{7}), QVariant(QStringLiteral("team"))}) {
        switched.clear();
        start({{kGroupsKey, grant}});
        call(kSet, QStringLiteral("from.argument"));
        EXPECT_EQ(switched, QStringList{QStringLiteral("from.argument")});
    }
}

TEST_F(FirebaseMacosChannelTest, NoGroupToBeHadRepliesInvalidArgsWithoutSwitching) {
    start();
    // No argument, a number and a map: none of them is a string, and no group is granted to fall
    // back on.
    for (const QVariant& argument : {QVariant(), QVariant(5), QVariant(QVariantMap{{"a", 1}})}) {
        const PlatformException e = callFails(kSet, argument);
        EXPECT_EQ(e.code, "INVALID_ARGS");
        EXPECT_EQ(e.message, "No keychain access group available");
        EXPECT_FALSE(e.details.isValid());
    }
    EXPECT_TRUE(switched.isEmpty());
}

TEST_F(FirebaseMacosChannelTest, ARefusedGroupRepliesKeychainErrorWithItsDescription) {
    start();
    refusal = QStringLiteral("The keychain access group is empty.");
    // An empty string is still a string, so it reaches the switch and the reply is the switch's
    // refusal, not INVALID_ARGS.
    const PlatformException e = callFails(kSet, QString(""));
    EXPECT_EQ(e.code, "KEYCHAIN_ERROR");
    EXPECT_EQ(e.message, refusal);
    EXPECT_FALSE(e.details.isValid());
    EXPECT_EQ(switched, QStringList{QString()});
}

TEST_F(FirebaseMacosChannelTest, SetAppearanceForcesLightOrDarkAndOtherwiseFollowsTheSystem) {
    start();
    const struct {
        QVariant argument;
        std::optional<Appearance> expected;
    } cases[] = {
        {QStringLiteral("dark"), Appearance::Dark},   {QStringLiteral("system"), std::nullopt},
        {QStringLiteral("light"), Appearance::Light}, {QStringLiteral("Light"), std::nullopt},
        {QStringLiteral("dark"), Appearance::Dark},   {3, std::nullopt},
        {QStringLiteral("light"), Appearance::Light}, {QVariant(), std::nullopt},
    };
    // The cases share one window, and those expecting no forced appearance follow one that forced
    // light or dark. A call that did nothing would therefore leave the earlier value and fail.
    for (const auto& c : cases) {
        EXPECT_FALSE(call(QStringLiteral("setAppearance"), c.argument).isValid());
        EXPECT_EQ(window().appearance(), c.expected) << c.argument.toString().toStdString();
    }
}

TEST_F(FirebaseMacosChannelTest, OtherMethodNamesAreNotImplementedAndChangeNothing) {
    start();
    // Dark is forced first so that a misspelt method wrongly handled with "light" would show as a
    // change.
    call(QStringLiteral("setAppearance"), QStringLiteral("dark"));
    for (const QString& method :
         {QStringLiteral("setappearance"), QStringLiteral("SetKeychainAccessGroup"),
          QStringLiteral("signOut")}) {
        EXPECT_THROW(call(method, QStringLiteral("light")), MissingPluginException);
    }
    EXPECT_EQ(window().appearance(), Appearance::Dark);
    EXPECT_TRUE(switched.isEmpty());
}

TEST(FirebaseMacosChannelDefaultSwitch, MovesTheRegisteredSecureStore) {
    auto& store = zivazivu::testing::MemorySecureStore::installFresh();
    secureStoreAccessGroupSwitch()(QStringLiteral("com.zivazivu.tamsel"));
    EXPECT_EQ(store.accessGroup(), "com.zivazivu.tamsel");

    // The keychain store itself refuses an empty group by throwing, and accepts a named one.
    KeychainSecureStore keychain(QStringLiteral("com.zivazivu.tamsel"));
    EXPECT_THROW(keychain.useAccessGroup(QString()), SecureStoreError);
    EXPECT_NO_THROW(keychain.useAccessGroup(QStringLiteral("team.shared")));
}
