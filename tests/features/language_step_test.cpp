/*
 * Runs LanguageStepState against scripted dependencies and checks which lists it offers, what it
 * preselects and what it saves and applies. serving() replaces the inputs and outputs with
 * lambdas; the outputs write into a Recorded that the test reads afterwards. Each test awaits
 * load() before it chooses or saves, since choices are codes looked up in the loaded lists. The
 * last test uses the default local save and locale switch to see the process-wide locale change.
 */
#include "features/onboarding/language_step_state.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "state/locale_provider.h"
#include "support/memory_preferences_store.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::syncWait;

namespace {

// Whole values are compared, so kRomanian and kRomania must match their entries in the step's
// fixed lists field for field.
const Language kEnglish{u"en"_qs, u"English"_qs, u"English"_qs};
const Language kGerman{u"de"_qs, u"Deutsch"_qs, u"German"_qs};
const Language kRomanian{u"ro"_qs, u"Română"_qs, u"Romanian"_qs};
const Country kRomania{u"RO"_qs, u"România"_qs, u"Romania"_qs};
const Country kMoldova{u"MD"_qs, u"Republica Moldova"_qs, u"Moldova"_qs};
const Country kAustria{u"AT"_qs, u"Österreich"_qs, u"Austria"_qs};

// An empty optional means the dependency was not called. The lambdas of serving() refer to this
// object, so it must outlive the step.
struct Recorded {
    std::optional<PreferencesUpdate> server;
    std::optional<std::pair<QString, QString>> local;
    std::optional<std::pair<QString, QString>> applied;
};

LanguageStepState::Dependencies serving(QList<Language> languages, QList<Country> countries,
                                        QString current, Recorded& recorded) {
    LanguageStepState::Dependencies dependencies = LanguageStepState::defaultDependencies();
    dependencies.languages = [languages]() -> QCoro::Task<QList<Language>> { co_return languages; };
    dependencies.countries = [countries]() -> QCoro::Task<QList<Country>> { co_return countries; };
    dependencies.currentLanguage = [current] { return current; };
    dependencies.saveOnServer = [&recorded](PreferencesUpdate update) -> QCoro::Task<void> {
        recorded.server = update;
        co_return;
    };
    dependencies.saveLocally = [&recorded](QString language, QString country) -> QCoro::Task<void> {
        recorded.local = {language, country};
        co_return;
    };
    dependencies.applyLocale = [&recorded](QString language, QString country) -> QCoro::Task<void> {
        recorded.applied = {language, country};
        co_return;
    };
    return dependencies;
}

} // namespace

// Neither code counts: xx has no texts and RO differs from ro in case. The served Moldova is
// dropped too, so both lists come from the same source.
TEST(LanguageStep, UsesBothFixedListsWhenNoOfferedLanguageHasTexts) {
    Recorded recorded;
    LanguageStepState step(serving({{u"xx"_qs, u"X"_qs, u"X"_qs}, {u"RO"_qs, u"R"_qs, u"R"_qs}},
                                   {kMoldova}, u"ro"_qs, recorded));
    syncWait(step.load());
    EXPECT_EQ(step.languages(), LanguageStepState::fallbackLanguages());
    EXPECT_EQ(step.countries(), LanguageStepState::fallbackCountries());
    EXPECT_EQ(step.languages().size(), 20);
    EXPECT_EQ(step.language(), kRomanian);
    EXPECT_EQ(step.country(), kRomania);
}

TEST(LanguageStep, AnEmptyCountryListAlsoFallsBack) {
    Recorded recorded;
    LanguageStepState step(serving({kEnglish, kGerman}, {}, u"ro"_qs, recorded));
    syncWait(step.load());
    EXPECT_EQ(step.languages(), LanguageStepState::fallbackLanguages());
    EXPECT_EQ(step.countries().size(), 7);
}

TEST(LanguageStep, PreselectsTheShownLanguageElseRomanianElseTheFirst) {
    // The three calls separate the rules: en wins over an earlier ro because it is shown, ro wins
    // over an earlier de when fr is not offered, and without either the first, de, is taken.
    const auto chosen = [](QList<Language> offered, const char* current) {
        Recorded recorded;
        LanguageStepState step(
            serving(offered, {kMoldova, kAustria}, QString::fromLatin1(current), recorded));
        syncWait(step.load());
        return step.language()->code;
    };
    EXPECT_EQ(chosen({kRomanian, kEnglish}, "en"), u"en"_qs);
    EXPECT_EQ(chosen({kGerman, kRomanian}, "fr"), u"ro"_qs);
    EXPECT_EQ(chosen({kGerman, kEnglish}, "fr"), u"de"_qs);

    Recorded recorded;
    LanguageStepState step(serving({kEnglish}, {kMoldova, kAustria}, u"en"_qs, recorded));
    syncWait(step.load());
    EXPECT_EQ(step.country(), kMoldova);
    EXPECT_EQ(step.nationality(), kMoldova);
    EXPECT_EQ(step.languageDetail(), QString());
}

TEST(LanguageStep, ACountryIsCopiedToTheNationalityUntilOneIsPicked) {
    Recorded recorded;
    LanguageStepState step(serving({kEnglish}, {kRomania, kMoldova, kAustria}, u"en"_qs, recorded));
    syncWait(step.load());
    step.chooseCountry(u"AT"_qs);
    EXPECT_EQ(step.nationality(), kAustria);
    // An own pick ends the copying: the later change of country to RO leaves the nationality at
    // MD.
    step.chooseNationality(u"MD"_qs);
    step.chooseCountry(u"RO"_qs);
    EXPECT_EQ(step.country(), kRomania);
    EXPECT_EQ(step.nationality(), kMoldova);
    EXPECT_EQ(step.countrySheet()->currentKey(), u"RO"_qs);
    EXPECT_EQ(step.nationalitySheet()->currentKey(), u"MD"_qs);
}

TEST(LanguageStep, SavesTheThreeChoicesThenSwitchesTheLanguage) {
    Recorded recorded;
    LanguageStepState step(serving({kRomanian, kGerman}, {kRomania, kAustria}, u"ro"_qs, recorded));
    syncWait(step.load());
    step.chooseLanguage(u"de"_qs);
    step.chooseCountry(u"AT"_qs);
    step.chooseNationality(u"RO"_qs);
    // Picking does not switch the language yet.
    EXPECT_FALSE(recorded.applied);
    // The server gets all three choices, while the local save and the locale switch get language
    // and country without the nationality.
    EXPECT_TRUE(syncWait(step.saveChoices()));
    ASSERT_TRUE(recorded.server);
    EXPECT_EQ(recorded.server->language, u"de"_qs);
    EXPECT_EQ(recorded.server->country, u"AT"_qs);
    EXPECT_EQ(recorded.server->nationality, u"RO"_qs);
    EXPECT_EQ(recorded.local, std::pair(u"de"_qs, u"AT"_qs));
    EXPECT_EQ(recorded.applied, std::pair(u"de"_qs, u"AT"_qs));
}

TEST(LanguageStep, AFailedSaveKeepsTheChoicesAndShowsTheError) {
    Recorded recorded;
    LanguageStepState::Dependencies dependencies =
        serving({kEnglish}, {kRomania}, u"en"_qs, recorded);
    // The unreachable co_return makes this lambda a coroutine, so the exception is kept in the
    // task and thrown where the step awaits it, not at the call itself.
    dependencies.saveOnServer = [](PreferencesUpdate) -> QCoro::Task<void> {
        throw std::runtime_error("offline");
        co_return;
    };
    LanguageStepState step(dependencies);
    syncWait(step.load());
    EXPECT_FALSE(syncWait(step.saveChoices()));
    EXPECT_EQ(step.error(), T()->obSaveError());
    // Saving has to end after a failure, so that the user can try again; the locale stays as it
    // was because the switch waits for the server save.
    EXPECT_FALSE(step.saving());
    EXPECT_TRUE(step.canContinue());
    EXPECT_FALSE(recorded.applied);
}

TEST(LanguageStep, SwitchesTheRunningApplicationAtOnce) {
    // The memory store goes in before the provider or the default local save can use preferences.
    // componentComplete() is called by hand, as no QML engine creates the provider here.
    MemoryPreferencesStore::installFresh();
    LocaleProvider provider;
    provider.componentComplete();
    QCoreApplication::processEvents();
    ASSERT_EQ(LocaleProvider::application(), &provider);

    Recorded recorded;
    LanguageStepState::Dependencies dependencies =
        serving({kRomanian, kEnglish}, {kRomania}, u"ro"_qs, recorded);
    dependencies.saveLocally = LanguageStepState::defaultDependencies().saveLocally;
    dependencies.applyLocale = LanguageStepState::defaultDependencies().applyLocale;
    LanguageStepState step(dependencies);
    syncWait(step.load());
    step.chooseLanguage(u"en"_qs);
    EXPECT_TRUE(syncWait(step.saveChoices()));

    EXPECT_EQ(provider.languageCode(), u"en"_qs);
    EXPECT_EQ(CurrentLocale::languageCode(), u"en"_qs);
    EXPECT_EQ(T()->continue_(), u"Continue"_qs);
    // The locale belongs to the whole process, so Romanian is set again for the tests that follow.
    CurrentLocale::set(u"ro"_qs, u"RO"_qs);
}
