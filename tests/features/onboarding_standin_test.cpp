// A new account walks every onboarding step against the stand-in app
// server; the server then holds exactly what the steps sent.
#include "features/onboarding/about_step_state.h"
#include "features/onboarding/language_step_state.h"
#include "features/onboarding/name_step_state.h"
#include "features/onboarding/phone_step_state.h"
#include "features/onboarding/questionnaire_step_state.h"

#include "core/auth/mac_os_rest_auth.h"
#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "l10n/current_locale.h"
#include "services/preferences_api.h"
#include "standin/standin.h"
#include "state/locale_provider.h"
#include "support/fake_deployment.h"
#include "support/memory_preferences_store.h"
#include "support/sync_wait.h"

#include <boost/json.hpp>

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::syncWait;

namespace {

// The onboarding steps' state objects are driven directly, without a window, against a server
// started for each test. The fixture points the process-wide settings, client and session at that
// server and puts them back afterwards. Each step is filled in, saved and waited for; then the
// server's store, keyed by this address, is compared with the expected JSON. The order of steps
// counts: the language decides how the answers are named, the saved country feeds the phone step,
// and the saved sex opens the pregnancy answers.
constexpr const char* kEmail = "nou@zivazivu.test";

// Free ports keep the server from clashing with another one on the same machine. The seed is found
// through ZIVAZIVU_SOURCE_DIR; with that unset the path is relative to the working directory.
standin::StandinSettings standinSettings() {
    standin::StandinSettings settings;
    settings.takeFreePorts();
    settings.seedDir =
        QDir(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR")).filePath(u"tools/standin/seed"_qs);
    return settings;
}

class OnboardingAgainstStandin : public ::testing::Test {
protected:
    OnboardingAgainstStandin()
        : m_saved(DeploymentSettings::instance())
        , standin(
              standinSettings(), [](const QByteArray&) {},
              [] { return QDateTime::currentDateTimeUtc(); }) {
        // The order matters: the server is started before its address is read, and the client is
        // reset only after the settings name that address. The fresh preferences keep out choices
        // from an earlier test, and the session's token carries kEmail, the key under which held()
        // looks.
        standin.start();
        DeploymentSettings settings = m_saved;
        settings.appServer = standin.app().baseUrl();
        DeploymentSettings::setInstance(settings);
        DioClient::reset();
        MemoryPreferencesStore::installFresh();
        MacOsRestAuth::store(3600,
                             FakeDeployment::idToken(u"u-nou"_qs, QString::fromLatin1(kEmail)));
    }

    // The body runs before the standin member is destroyed, so settings and client have let go of
    // the server while it still exists. The locale is put back too, because saving the language
    // step changes it for the whole process.
    ~OnboardingAgainstStandin() override {
        MacOsRestAuth::clear();
        DeploymentSettings::setInstance(m_saved);
        DioClient::reset();
        CurrentLocale::set(u"ro"_qs, u"RO"_qs);
    }

    // Returns a copy, so a value fetched earlier does not follow later saves. For an account
    // without an entry the lookup yields null, on which the tests' at() calls fail.
    boost::json::value held(std::string_view collection) {
        return standin.store()[collection].as_object()[kEmail];
    }

private:
    // Copied before the constructor replaces the settings, so the destructor can restore them.
    DeploymentSettings m_saved;

protected:
    standin::Standin standin;
};

} // namespace

TEST_F(OnboardingAgainstStandin, ANewAccountWalksEveryStep) {
    LocaleProvider locale;
    // Called by hand, since no QML engine is here to complete the object.
    locale.componentComplete();

    LanguageStepState language;
    syncWait(language.load());
    language.chooseLanguage(u"en"_qs);
    language.chooseCountry(u"DE"_qs);
    language.chooseNationality(u"RO"_qs);
    ASSERT_TRUE(syncWait(language.saveChoices()));
    // Saving must also switch the running app's language; the names stored later, such as "Asthma"
    // for qsAstm, depend on it.
    EXPECT_EQ(CurrentLocale::languageCode(), u"en"_qs);

    // The country is read back through the preferences, not passed on from the language step, so
    // the phone step starts from what was really saved. With DE, "0151 2345 6789" loses its
    // leading zero and its spaces and becomes +4915123456789.
    const UserPreferences preferences = syncWait(getUserPreferences());
    PhoneStepState phone;
    phone.setInitialCountry(preferences.country.value_or(QString()));
    phone.setNumber(u"0151 2345 6789"_qs);
    ASSERT_TRUE(syncWait(phone.saveNumber()));

    NameStepState name;
    // The spaces around the name are deliberate: the profile below must hold "Ioana" without them.
    name.setFirstName(u" Ioana "_qs);
    name.setLastName(u"Marinescu"_qs);
    ASSERT_TRUE(syncWait(name.saveNames()));

    AboutStepState about;
    about.chooseBirthDate(QDate(1990, 5, 4));
    about.setSex(u"Feminin"_qs);
    ASSERT_TRUE(syncWait(about.saveAbout()));

    QuestionnaireStepState questionnaire;
    // The questionnaire is handed nothing by the about step, so this has to follow saveAbout().
    // The pregnancy goal and condition chosen next depend on its outcome.
    syncWait(questionnaire.checkGender());
    ASSERT_TRUE(questionnaire.pregnancyAllowed());
    questionnaire.toggleGoal(u"pregnancy"_qs);
    questionnaire.toggleGoal(u"general"_qs);
    // Each next(true) leaves one page: goals, conditions, allergies, medications, device. The
    // fifth call sends the answers.
    questionnaire.next(true);
    questionnaire.toggleCondition(u"pregnancy"_qs);
    questionnaire.chooseDueDate(QDate(2027, 3, 1));
    questionnaire.toggleCondition(u"qsAstm"_qs);
    questionnaire.next(true);
    questionnaire.toggleAllergy(u"qsArahide"_qs);
    questionnaire.next(true);
    questionnaire.setMedicationName(u"Metformin"_qs);
    questionnaire.choosePendingFrequency(u"1x/zi"_qs);
    // Name and frequency are set one by one and become an entry in the list only with this call.
    questionnaire.addMedication();
    questionnaire.next(true);
    questionnaire.chooseDevice(u"apple_watch"_qs);
    QSignalSpy done(&questionnaire, &OnboardingStepState::done);
    questionnaire.next(true);
    // The wait runs the event loop, which the sending needs, and counts only a signal that arrives
    // while it waits, for up to five seconds.
    ASSERT_TRUE(done.wait(5000));

    // Whole objects are compared, so a key too many fails as surely as one missing; the order of
    // keys does not matter, but that of array entries does.
    const boost::json::value user = held("account_users");
    EXPECT_EQ(user.at("preferences"),
              boost::json::parse(R"({"preferred_language":"en","country":"DE","nationality":"RO",)"
                                 R"("phone":"+4915123456789","phone_country":"DE",)"
                                 R"("phone_verified":false})"));
    // The nationality chosen with the language is the profile's too.
    EXPECT_EQ(user.at("profile"),
              boost::json::parse(R"({"prenume":"Ioana","nume":"Marinescu",)"
                                 R"("data_nasterii":"1990-05-04","gen":"Feminin",)"
                                 R"("nationality":"RO"})"));
    EXPECT_EQ(
        held("home_onboarding"),
        boost::json::parse(
            R"({"pending":false,"answers":{"goals":["pregnancy","general"],)"
            R"("conditions":[{"name":"Pregnancy","kind":"pregnancy","due_date":"2027-03-01"},)"
            R"({"name":"Asthma","kind":"illness"}],)"
            R"("allergies":[{"substance":"Peanuts","category":"food"}],)"
            R"("medications":[{"name":"Metformin","frequency":"1x/zi"}],)"
            R"("has_device":true,"device":"apple_watch","skipped":false}})"));
    // The same question put through the API, as the app would ask it, and not read from the store.
    EXPECT_FALSE(syncWait(DioClient::instance().get(u"/home/onboarding"_qs))
                     .body.as_object()
                     .at("pending")
                     .as_bool());

    // What the questions promised to keep is in the record.
    const auto names = [](const char* path, const char* key) {
        const boost::json::value listed =
            syncWait(DioClient::instance().get(QString::fromLatin1(path))).body;
        std::vector<std::string> found;
        for (const boost::json::value& entry : listed.as_array())
            found.emplace_back(entry.at(key).as_string());
        // Sorted so that the order in which the server lists entries does not matter; the expected
        // lists must therefore be written in sorted order.
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(names("/history/diseases", "name"),
              (std::vector<std::string>{"Asthma", "Pregnancy"}));
    EXPECT_EQ(names("/history/allergies", "substance"), std::vector<std::string>{"Peanuts"});
    const boost::json::value medications =
        syncWait(DioClient::instance().get(u"/history/medications"_qs)).body;
    // Asserted first, because the lines below take entry 0; it also rules out a medication stored
    // twice.
    ASSERT_EQ(medications.as_array().size(), 1u);
    EXPECT_EQ(medications.at(0).at("name"), "Metformin");
    EXPECT_EQ(medications.at(0).at("frequency"), "1x/zi");
}

// The languages the stand-in offers include those with full catalogues; the
// answers then reach the server in the chosen language.
TEST_F(OnboardingAgainstStandin, ANewAccountAnswersInPolishOrPortuguese) {
    struct Case {
        const char* language;
        const char* conditions;
        const char* allergies;
    };
    const Case cases[] = {
        {"pl", R"([{"name":"Astma","kind":"illness"}])",
         R"([{"substance":"Orzeszki ziemne","category":"food"}])"},
        {"pt", R"([{"name":"Asma","kind":"illness"}])",
         R"([{"substance":"Amendoins","category":"food"}])"},
    };
    LocaleProvider locale;
    locale.componentComplete();
    // Both turns use the same account and server. The Portuguese answers must replace the Polish
    // ones, since a leftover entry would break the exact comparison. The step objects are new in
    // each turn, so no toggle carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const QString code = QString::fromLatin1(c.language);
        LanguageStepState language;
        syncWait(language.load());
        const auto offered = std::find_if(language.languages().begin(), language.languages().end(),
                                          [&](const Language& l) { return l.code == code; });
        // Checked before choosing, so a language missing from the offer fails here and not as a
        // puzzling answer later.
        ASSERT_NE(offered, language.languages().end());
        language.chooseLanguage(code);
        language.chooseCountry(u"RO"_qs);
        language.chooseNationality(u"RO"_qs);
        ASSERT_TRUE(syncWait(language.saveChoices()));
        EXPECT_EQ(CurrentLocale::languageCode(), code);

        QuestionnaireStepState questionnaire;
        questionnaire.toggleGoal(u"condition"_qs);
        questionnaire.next(true);
        questionnaire.toggleCondition(u"qsAstm"_qs);
        questionnaire.next(true);
        questionnaire.toggleAllergy(u"qsArahide"_qs);
        questionnaire.next(true);
        // Passes the medications page with nothing entered; the last call below does the same on
        // the device page, so both may be left empty.
        questionnaire.next(true);
        QSignalSpy done(&questionnaire, &OnboardingStepState::done);
        questionnaire.next(true);
        ASSERT_TRUE(done.wait(5000));

        const boost::json::value answers = held("home_onboarding").at("answers");
        EXPECT_EQ(answers.at("conditions"), boost::json::parse(c.conditions));
        EXPECT_EQ(answers.at("allergies"), boost::json::parse(c.allergies));
    }
}
