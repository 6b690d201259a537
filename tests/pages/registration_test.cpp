/*
 * Checks the registration rules as plain functions, then the register screen that applies them.
 * The screen does its work through callbacks: submit() checks the fields, creates the account,
 * saves the profile and enters the app. A field error or a refused account stops this chain; a
 * failed profile save does not. The fixture supplies the callbacks, records what they receive and
 * lets a test swap the results of creating and saving.
 */
#include "core/auth/auth_error.h"
#include "core/network/http_failure.h"
#include "features/auth/register_screen_state.h"
#include "features/auth/registration_rules.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"

#include "pages/fake_tasks.h"
#include "support/scoped_locale.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

const QDate kToday(2026, 12, 15);

TEST(RegistrationRules, TheFieldsAreCheckedInTheirOrder) {
    EXPECT_EQ(validateRequired(QStringLiteral("  "), T()->rsPrenumele()),
              T()->rsObligatoriu(T()->rsPrenumele()));
    EXPECT_EQ(validateRequired(QStringLiteral("Ana"), T()->rsPrenumele()), std::nullopt);
    EXPECT_EQ(validatePassword(QString()), T()->rsParolaEsteObligatorie());
    EXPECT_EQ(validatePassword(QStringLiteral("12345")), T()->rsParolaTrebuieSaAibaMinim());
    EXPECT_EQ(validatePassword(QStringLiteral("123456")), std::nullopt);
    // Five spaces and a letter make six characters, so a password is not trimmed before its length
    // is checked.
    EXPECT_EQ(validatePassword(QStringLiteral("     a")), std::nullopt);
    // An empty confirmation gets its own message, ahead of the comparison. The comparison is
    // exact: one trailing space is a mismatch.
    EXPECT_EQ(validateConfirmPassword(QString(), QStringLiteral("parola")),
              T()->rsConfirmaParola());
    EXPECT_EQ(validateConfirmPassword(QStringLiteral("parola "), QStringLiteral("parola")),
              T()->rsParoleleNuCorespund());
    EXPECT_EQ(validateConfirmPassword(QStringLiteral("parola"), QStringLiteral("parola")),
              std::nullopt);
}

TEST(RegistrationRules, TheEmailPatternAcceptsWhatTheFormAllows) {
    // Spaces around the address are dropped before the check, and a plus is allowed in the name.
    // Refused are a domain without a dot, a last part of one letter, a letter outside ASCII and an
    // empty name.
    const std::pair<const char*, bool> cases[] = {
        {"  demo@zivazivu.test ", true},   {"a.b-c_d@x-y.co", true},
        {"ana@sub.domain.info", true},     {"ana@zivazivu.design", true},
        {"walk4+rtl@zivazivu.test", true}, {"ana@ro", false},
        {"ana@zivazivu.r", false},         {"ană@zivazivu.ro", false},
        {"@zivazivu.ro", false},
    };
    for (const auto& [email, valid] : cases)
        EXPECT_EQ(validateEmail(QString::fromUtf8(email)),
                  valid ? std::nullopt : std::optional<QString>(T()->rsAdresaDeEmailInvalida()))
            << email;
    EXPECT_EQ(validateEmail(QStringLiteral(" ")), T()->rsEmailUlEsteObligatoriu());
}

TEST(RegistrationRules, TheBirthDateMustBeEighteenYearsAgoOrEarlier) {
    // With today fixed at 15 December 2026, someone who turns 18 today passes and one born a day
    // later does not. A date after today is also under 18, so the check for the future has to come
    // first to give its own message.
    EXPECT_EQ(validateBirthDate(QDate(2008, 12, 15), kToday), std::nullopt);
    EXPECT_EQ(validateBirthDate(QDate(2008, 12, 16), kToday), T()->rsTrebuieSaAiMinim18());
    EXPECT_EQ(validateBirthDate(QDate(2026, 12, 16), kToday), T()->rsDataNasteriiTrebuieSaFie());
    EXPECT_EQ(earliestBirthDate(kToday), QDate(1906, 1, 1));
    EXPECT_EQ(latestBirthDate(kToday), QDate(2008, 12, 15));
    EXPECT_EQ(initialBirthDate(std::nullopt, kToday), QDate(2001, 1, 1));
    // A date past the latest allowed one is pulled back to it.
    EXPECT_EQ(initialBirthDate(QDate(2010, 5, 5), kToday), QDate(2008, 12, 15));
    // The years differ by 38, but the birthday is one day off, so the age is still 37.
    EXPECT_EQ(ageOn(QDate(1988, 3, 21), QDate(2026, 3, 20)), 37);
}

TEST(RegistrationRules, TheProvidersCodePicksItsMessage) {
    EXPECT_EQ(registrationErrorText("email-already-in-use"), T()->rsEmailDejaInregistrat());
    EXPECT_EQ(registrationErrorText("weak-password"), T()->rsParolaPreaSlabaMinim6());
    EXPECT_EQ(registrationErrorText("invalid-email"), T()->rsAdresaDeEmailInvalida());
    EXPECT_EQ(registrationErrorText("operation-not-allowed"),
              T()->rsInregistrareaCuEmailParolaNu());
    EXPECT_EQ(registrationErrorText("quota"), T()->rsEroareLaInregistrareP1("quota"));
}

class RegisterScreenTest : public ::testing::Test {
protected:
    // The callbacks read createResult and saveResult when they run, not when the screen is built,
    // so a test can replace a result between two submits on the same screen. They hold this, so a
    // screen must not outlive the fixture.
    RegisterScreenState::Dependencies dependencies() {
        return {[this](QString email, QString first, QString last, QString password) {
                    // Noted before the result is known, so created is filled even when the account
                    // is refused. Empty means submit() stopped at the fields.
                    created = {email, first, last, password};
                    return createResult();
                },
                [] { return done(); },
                [this](QVariantMap change) {
                    saved = change;
                    ++saves;
                    return saveResult();
                },
                [this] { ++entered; }, [] { return kToday; }};
    }

    // The tests read the outcome right after submit() and run no event loop, so the tasks given
    // here must be complete when returned.
    std::function<QCoro::Task<void>()> createResult = [] { return done(); };
    std::function<QCoro::Task<void>()> saveResult = [] { return done(); };
    QStringList created;
    QVariantMap saved;
    int saves = 0;
    int entered = 0;
};

// The profile keeps the names apart, for the onboarding's name step: a
// first name of two words stays one first name.
TEST_F(RegisterScreenTest, TheRequiredFieldsSaveTheFirstAndLastNamesApart) {
    RegisterScreenState screen(dependencies());
    screen.submit(" Ana Maria ", "Pop", " nou+familie@zivazivu.test ", "parola1", "parola1");
    EXPECT_EQ(created, (QStringList{"nou+familie@zivazivu.test", "Ana Maria", "Pop", "parola1"}));
    EXPECT_EQ(saves, 1);
    // Gender and birth date were not chosen, so their keys must be absent, not empty.
    EXPECT_EQ(saved, (QVariantMap{{"prenume", "Ana Maria"}, {"nume", "Pop"}}));
    EXPECT_EQ(entered, 1);
}

// The chosen birth date reads in the numbers and order of the language.
TEST_F(RegisterScreenTest, TheBirthDateIsWrittenInTheLanguagesOwnNumbers) {
    zivazivu::testing::ScopedLocale locale;
    RegisterScreenState screen(dependencies());
    EXPECT_EQ(screen.birthDateText(), QString());
    screen.chooseBirthDate(QDate(1988, 3, 21));
    const struct {
        const char* language;
        const char* text;
    } cases[] = {{"ro", "21.03.1988"},
                 {"de", "21.03.1988"},
                 {"en", "03/21/1988"},
                 {"ja", "1988/03/21"},
                 {"hu", "1988. 03. 21."}};
    // The date is chosen once and its text read again after each switch, so the text has to be
    // formed on reading, not kept from the choice.
    for (const auto& c : cases) {
        locale.set(c.language);
        EXPECT_EQ(screen.birthDateText(), QString::fromUtf8(c.text)) << c.language;
    }
}

TEST_F(RegisterScreenTest, SavesTheGenderAndBirthDateAndGoesOnWhenTheSaveFails) {
    // The account already exists when the save runs, so a failure there must not hold the user
    // back: the app is entered and no error is shown.
    saveResult = [] { return failWith<void>(std::make_exception_ptr(std::runtime_error("500"))); };
    RegisterScreenState screen(dependencies());
    screen.setGender("Feminin");
    screen.chooseBirthDate(QDate(1988, 3, 21));
    EXPECT_EQ(screen.birthDateText(), "21.03.1988");
    screen.submit("Ana", "Popescu", "nou@zivazivu.test", "parola1", "parola1");
    // The saved birth date has its own form, year first: the 21.03.1988 on the screen goes out as
    // 1988-03-21.
    EXPECT_EQ(saved, (QVariantMap{{"prenume", "Ana"},
                                  {"nume", "Popescu"},
                                  {"gen", "Feminin"},
                                  {"data_nasterii", "1988-03-21"}}));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(screen.errorText(), "");
}

TEST_F(RegisterScreenTest, InvalidFieldsAndRefusalsStopBeforeEntering) {
    RegisterScreenState screen(dependencies());
    screen.submit("", "", "ana@zivazivu..ro", "123", "124");
    const QVariantMap errors = screen.fieldErrors();
    EXPECT_EQ(errors.value("firstName"), T()->rsObligatoriu(T()->rsPrenumele()));
    EXPECT_EQ(errors.value("lastName"), T()->rsObligatoriu(T()->pipNumeleDeFamilie()));
    EXPECT_EQ(errors.value("email"), T()->rsAdresaDeEmailInvalida());
    EXPECT_EQ(errors.value("password"), T()->rsParolaTrebuieSaAibaMinim());
    EXPECT_EQ(errors.value("confirmation"), T()->rsParoleleNuCorespund());
    EXPECT_TRUE(created.isEmpty());

    // Typing a correction takes that field's message away; the others stay
    // until their own fields are right, and no new message appears.
    screen.recheck("Ana", "", "ana@zivazivu..ro", "123", "124");
    EXPECT_FALSE(screen.fieldErrors().contains("firstName"));
    EXPECT_EQ(screen.fieldErrors().size(), 4);
    screen.recheck("Ana", "Popescu", "ana@zivazivu.ro", "parola1", "parola1");
    EXPECT_TRUE(screen.fieldErrors().isEmpty());
    // The first name is empty again, but its message was already gone, and recheck() takes
    // messages away without adding any.
    screen.recheck("", "Popescu", "ana@zivazivu.ro", "parola1", "parola1");
    EXPECT_TRUE(screen.fieldErrors().isEmpty());

    // The fields sent next are valid, so what stops the screen is the provider's refusal. It goes
    // to errorText, not to a field.
    createResult = [] {
        return failWith<void>(std::make_exception_ptr(
            AuthError(QStringLiteral("email-already-in-use"), QStringLiteral("EMAIL_EXISTS"))));
    };
    screen.submit("Ana", "Popescu", "demo@zivazivu.test", "parola1", "parola1");
    EXPECT_TRUE(screen.fieldErrors().isEmpty());
    EXPECT_EQ(screen.errorText(), T()->rsEmailDejaInregistrat());
    EXPECT_FALSE(screen.loading());
    EXPECT_EQ(entered, 0);
}

// A failed request reads in the interface's language by its kind; the
// transport's English never reaches the sentence. The provider's own refusal
// keeps its message.
TEST_F(RegisterScreenTest, AFailedRequestReadsInTheInterfacesLanguage) {
    CurrentLocale::set(QLocale(QStringLiteral("ro")));
    const auto answered = [](int status, const char* body) {
        HttpResponse response;
        response.status = status;
        response.body = boost::json::parse(body);
        return response;
    };
    // Each failure carries an English text that must not appear in the sentence shown. The first
    // three are told apart by kind, the server error with its status as well; the fourth, a 400
    // with EMAIL_EXISTS, reads the same as email-already-in-use.
    const struct {
        const char* name;
        HttpFailure failure;
        const char* shown;
    } cases[] = {
        {"no connection",
         HttpFailure(HttpFailure::Kind::ConnectionError, QStringLiteral("Connection refused")),
         "Eroare neașteptată: Nu există conexiune la server."},
        {"no answer in time",
         HttpFailure(HttpFailure::Kind::ReceiveTimeout, QStringLiteral("Operation timed out")),
         "Eroare neașteptată: Serverul nu a răspuns la timp."},
        {"a server error",
         HttpFailure(HttpFailure::Kind::BadResponse,
                     QStringLiteral("The identity service answered with status 503."),
                     answered(503, R"({"status":"unavailable"})")),
         "Eroare neașteptată: Eroare la server (codul 503)."},
        {"the provider's refusal",
         HttpFailure(HttpFailure::Kind::BadResponse, QStringLiteral("EMAIL_EXISTS"),
                     answered(400, R"({"error":{"code":400,"message":"EMAIL_EXISTS"}})")),
         "Email deja înregistrat."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The failure is copied into the exception under its own type, HttpFailure, so a catch by
        // that type finds it. c is held by reference, so this result must be used within the same
        // round of the loop.
        createResult = [&c] { return failWith<void>(std::make_exception_ptr(c.failure)); };
        RegisterScreenState screen(dependencies());
        screen.submit("Ana", "Popescu", "nou@zivazivu.test", "parola1", "parola1");
        EXPECT_EQ(screen.errorText(), QString::fromUtf8(c.shown));
        EXPECT_FALSE(screen.loading());
        EXPECT_EQ(entered, 0);
    }
}

} // namespace
