/*
 * Checks the settings page: the stored choices it shows, its language sheet, changes of language
 * and theme, and signing out. The page and its providers work on the same preference store the
 * tests read, so a change can be followed from the page to the store, the server save and the
 * notice. A callback catches the server saves, and signal spies on process-wide objects catch
 * notices and route resets. syncWait() runs a page task to its end; logout() is called plainly so
 * that it can be caught half done.
 */
#include "../state/failing_preferences_store.h"
#include "l10n/t.h"
#include "pages/language_names.h"
#include "pages/settings_page_state.h"
#include "state/app_notice.h"
#include "state/locale_provider.h"
#include "state/root_navigator.h"
#include "state/theme_provider.h"
#include "support/fake_deployment.h"
#include "support/sync_wait.h"
#include "widgets/search_sheet.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FailingPreferencesStore;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::jsonReply;
using zivazivu::testing::syncWait;

namespace {

class SettingsPageTest : public ::testing::Test {
protected:
    SettingsPageTest() {
        deployment.signInRest("u1", "demo@zivazivu.test");
        locale.setServerSave([this](QString language, QString country) -> QCoro::Task<void> {
            serverSaves.append(language + u'/' + country);
            co_return;
        });
        page.setProviders(&locale, &theme);
        page.setPreferences(PreferencesService(deployment.preferences));
    }

    QStringList sheetKeys() {
        QStringList keys;
        for (const SearchSheetItem& item : page.languageSheet()->shown())
            keys.append(item.key);
        return keys;
    }

    // The order matters: the providers are built from the deployment's store and the page is given
    // pointers to them, so each is declared before what uses it and destroyed after it.
    FakeDeployment deployment;
    LocaleProvider locale{PreferencesService(deployment.preferences)};
    ThemeProvider theme{PreferencesService(deployment.preferences)};
    SettingsPageState page;
    QStringList serverSaves;
    QSignalSpy noticeSpy{&AppNotice::instance(), &AppNotice::shown};
};

} // namespace

TEST(SettingsLanguageName, NamesFifteenCodesAndUpperCasesTheRest) {
    // tr, cs, uk and el can be offered by the language sheet yet have no name here, so they read
    // as their upper-cased codes.
    const std::pair<const char*, const char*> cases[] = {
        {"ro", "Română"}, {"nl", "Nederlands"}, {"hi", "हिन्दी"}, {"tr", "TR"},
        {"cs", "CS"},     {"uk", "UK"},         {"el", "EL"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(settingsLanguageName(QString::fromUtf8(code)), QString::fromUtf8(name)) << code;
}

TEST_F(SettingsPageTest, ShowsTheStoredChoicesNotTheOnesInForce) {
    syncWait(page.readStoredChoices());
    EXPECT_EQ(page.languageCode(), u"ro"_qs);
    EXPECT_EQ(page.themeMode(), u"light"_qs);
    // Written straight to the store, past the providers, so the stored choice and the one in force
    // differ.
    deployment.preferences.setValue(u"preferred_language"_qs, u"tr"_qs);
    deployment.preferences.setValue(u"preferred_theme_mode"_qs, u"dark"_qs);
    syncWait(page.readStoredChoices());
    EXPECT_EQ(page.languageName(), u"TR"_qs);
    EXPECT_EQ(page.themeMode(), u"dark"_qs);
}

TEST_F(SettingsPageTest, TheLanguageSheetOffersTheTranslatedLanguagesOfTheAnswer) {
    // nl is dropped from the first answer, as it is not among the twenty languages of the
    // fallback, and the others keep their order. An object in place of a list gives an empty
    // sheet, while a failed request gives the fallback. The fill reports true in all three cases.
    struct Case {
        const char* what;
        int status;
        const char* body;
        QStringList keys;
    } cases[] = {
        {"a list",
         200,
         R"([{"code":"en","native_name":"English","name":"English"},)"
         R"({"code":"nl","native_name":"Nederlands","name":"Dutch"},)"
         R"({"code":"ro","native_name":"Română","name":"Romanian"}])",
         {u"en"_qs, u"ro"_qs}},
        {"an object", 200, R"({"languages":[]})", {}},
        {"a failure", 500, "{}", {u"ro"_qs, u"en"_qs, u"es"_qs, u"fr"_qs, u"de"_qs,
                                  u"it"_qs, u"pt"_qs, u"pl"_qs, u"ru"_qs, u"tr"_qs,
                                  u"hi"_qs, u"ja"_qs, u"ko"_qs, u"cs"_qs, u"sk"_qs,
                                  u"hu"_qs, u"el"_qs, u"uk"_qs, u"zh"_qs, u"ar"_qs}},
    };
    for (const Case& c : cases) {
        deployment.server.setReply("GET", "/preferences/languages", jsonReply(c.status, c.body));
        EXPECT_TRUE(syncWait(page.fillLanguageSheet())) << c.what;
        EXPECT_EQ(sheetKeys(), c.keys) << c.what;
    }
}

TEST_F(SettingsPageTest, ALanguageChangeKeepsCountryRoAndTheSameLanguageWritesNothing) {
    // A real change writes the country too, so MD would become RO if choosing the current language
    // were treated as one.
    deployment.preferences.setValue(u"preferred_country"_qs, u"MD"_qs);
    page.chooseLanguage(u"ro"_qs);
    EXPECT_FALSE(page.changingLanguage());
    EXPECT_TRUE(serverSaves.isEmpty());
    EXPECT_EQ(deployment.preferences.value(u"preferred_country"_qs).toString(), u"MD"_qs);
    EXPECT_TRUE(noticeSpy.isEmpty());

    syncWait(page.changeLanguage(u"de"_qs));
    EXPECT_EQ(serverSaves, QStringList{u"de/RO"_qs});
    EXPECT_EQ(deployment.preferences.value(u"preferred_language"_qs).toString(), u"de"_qs);
    EXPECT_EQ(deployment.preferences.value(u"preferred_country"_qs).toString(), u"RO"_qs);
    EXPECT_EQ(page.languageName(), u"Deutsch"_qs);
    ASSERT_EQ(noticeSpy.size(), 1);
    // In the language just chosen.
    EXPECT_EQ(noticeSpy.at(0).at(0).toString(), T()->spLimbaAFostActualizata());
    // Backs up the check above, which would also pass if both the notice and T() had stayed
    // Romanian.
    EXPECT_NE(T()->spLimbaAFostActualizata(), u"Limba a fost actualizată"_qs);
    // T() reads a language shared by the whole process, so it is put back for the tests that
    // follow.
    syncWait(page.changeLanguage(u"ro"_qs));
}

TEST_F(SettingsPageTest, AThemeThatCannotBeStoredStaysAsItWas) {
    syncWait(page.changeTheme(u"dark"_qs));
    EXPECT_EQ(page.themeMode(), u"dark"_qs);
    EXPECT_TRUE(theme.dark());
    EXPECT_EQ(deployment.preferences.value(u"preferred_theme_mode"_qs).toString(), u"dark"_qs);
    EXPECT_TRUE(noticeSpy.isEmpty());

    FailingPreferencesStore failing;
    ThemeProvider broken{PreferencesService(failing)};
    page.setProviders(&locale, &broken);
    // The write fails, so the page ends on dark. The one notice must be the failure's, since the
    // change that worked gave none.
    syncWait(page.changeTheme(u"light"_qs));
    EXPECT_EQ(page.themeMode(), u"dark"_qs);
    EXPECT_FALSE(page.changingTheme());
    ASSERT_EQ(noticeSpy.size(), 1);
    EXPECT_EQ(noticeSpy.at(0).at(0).toString(), T()->spEroareLaSchimbareaTemei());
}

TEST_F(SettingsPageTest, LogOutTappedTwiceSignsOutOnce) {
    int signOuts = 0;
    // The sign-out runs until the gate is renamed.
    QObject gate;
    page.setSignOut([&signOuts, &gate]() -> QCoro::Task<void> {
        ++signOuts;
        co_await qCoro(&gate, &QObject::objectNameChanged);
    });
    QSignalSpy reset(&RootNavigator::instance(), &RootNavigator::resetRequested);
    page.logout();
    // The first call is held at the gate, so this one meets a sign-out under way and must do
    // nothing.
    page.logout();
    EXPECT_TRUE(page.loggingOut());
    gate.setObjectName(u"open"_qs);
    ASSERT_TRUE(reset.wait(5000));
    EXPECT_EQ(signOuts, 1);
    EXPECT_EQ(reset.at(0).at(0).toString(), u"/login"_qs);
    EXPECT_FALSE(page.loggingOut());
}

TEST_F(SettingsPageTest, AFailedSignOutSaysSoAndStays) {
    page.setSignOut([]() -> QCoro::Task<void> {
        throw std::runtime_error("keyring locked");
        // Not reached, but it makes the lambda a coroutine, so the exception ends up in the task
        // and is met when the page awaits it, not at the call itself.
        co_return;
    });
    QSignalSpy reset(&RootNavigator::instance(), &RootNavigator::resetRequested);
    syncWait(page.logoutNow());
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_FALSE(page.loggingOut());
    ASSERT_EQ(noticeSpy.size(), 1);
    EXPECT_EQ(noticeSpy.at(0).at(0).toString(), T()->spEroareLaDeconectare());
}
