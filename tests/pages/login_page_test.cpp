/*
 * Checks sign-in from the error texts up to the page's state. Two table tests feed refusal codes
 * straight to the text functions; the others drive a LoginPageState whose dependencies are lambdas
 * of the fixture. Those lambdas note what they were handed and return the task the test has
 * chosen, a successful one by default. A test swaps in a failing task, calls a sign-in method,
 * then reads the error text, the busy flag and the fixture's counters. Nothing here waits on an
 * event loop, so the fake tasks have to finish within the call itself.
 */
#include "core/auth/auth_diag.h"
#include "core/auth/auth_error.h"
#include "core/network/http_failure.h"
#include "l10n/t.h"
#include "pages/login_errors.h"
#include "pages/login_page_state.h"

#include "pages/fake_tasks.h"
#include "support/memory_preferences_store.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

TEST(LoginErrors, ThePasswordRefusalReasonPicksItsMessage) {
    struct Case {
        const char* reason;
        QString text;
    };
    // Several codes may share one text, so an unknown account and a wrong password are still told
    // apart. The mixed-case row with a trailing detail shows that neither letter case nor what
    // follows the code may hinder the match. A code without a text of its own ends in the general
    // message, which quotes it.
    const Case cases[] = {
        {"INVALID_LOGIN_CREDENTIALS", T()->lpEmailSauParolaIncorecta()},
        {"INVALID_PASSWORD", T()->lpEmailSauParolaIncorecta()},
        {"EMAIL_NOT_FOUND", T()->lpContulNuExista()},
        {"USER_NOT_FOUND", T()->lpContulNuExista()},
        {"Too_Many_Attempts_Try_Later : blocked", T()->lpPreaMulteIncercariIncearcaMai()},
        {"USER_DISABLED", T()->lpContulAFostDezactivat()},
        {"unknown", T()->lpEroareAuthCod(QStringLiteral("unknown"))},
        {"INVALID_EMAIL", T()->lpEmailInvalid()},
        {"MISSING_PASSWORD", T()->rsParolaEsteObligatorie()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passwordSignInErrorText(QString::fromLatin1(c.reason)), c.text) << c.reason;
}

TEST(LoginErrors, TheGoogleCodePicksItsMessageOrStaysSilent) {
    struct Case {
        const char* code;
        const char* message;
        std::optional<QString> text;
    };
    // std::nullopt means that nothing is to be shown, which differs from an empty text: the user
    // closed the dialog or a redirect is under way. The last two rows take the fallback, where the
    // code is followed by the message if there is one: "No token" adds ": No token.", an empty
    // message just a full stop.
    const Case cases[] = {
        {"popup-closed-by-user", "", std::nullopt},
        {"cancelled-popup-request", "", std::nullopt},
        {"web-context-canceled", "", std::nullopt},
        {"user-canceled", "", std::nullopt},
        {"redirect-in-progress", "", std::nullopt},
        {"account-exists-with-different-credential", "", T()->lpAceastaAdresaAreDejaCont()},
        {"popup-blocked", "", T()->lpPopupBlocat()},
        {"network-request-failed", "", T()->lpFaraConexiuneLaInternet()},
        {"user-disabled", "", T()->lpContulAFostDezactivat()},
        {"operation-not-allowed", "", T()->lpAutentificareaCuGoogleNuE()},
        {"keychain-error", "", T()->lpPeMacosInModulDe()},
        {"no-google-token", "No token", T()->lpEroareGoogleCod("no-google-token") + ": No token."},
        {"macos-idp-exchange-failed", "",
         T()->lpEroareGoogleCod("macos-idp-exchange-failed") + "."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            googleSignInErrorText(QString::fromLatin1(c.code), QString::fromLatin1(c.message)),
            c.text)
            << c.code;
}

class LoginPageTest : public ::testing::Test {
protected:
    LoginPageState::Dependencies dependencies() {
        // The initializers are positional: password, Google, approval token, refresh, enter. The
        // lambdas capture the fixture and look up its members when called, so a test may replace a
        // result after the page is built, as the Google test does.
        return {[this](QString email, QString password) {
                    sentEmail = email;
                    sentPassword = password;
                    return passwordResult();
                },
                [this] { return googleResult(); },
                [this](QString token) {
                    sentToken = token;
                    return tokenResult();
                },
                [this] {
                    ++refreshes;
                    return done();
                },
                [this] { ++entered; }};
    }

    MemoryPreferencesStore& preferences = MemoryPreferencesStore::installFresh();
    // These are functions that make a task, not tasks, because a QCoro task is move-only and each
    // sign-in needs a new one.
    std::function<QCoro::Task<void>()> passwordResult = [] { return done(); };
    std::function<QCoro::Task<void>()> googleResult = [] { return done(); };
    std::function<QCoro::Task<void>()> tokenResult = [] { return done(); };
    QString sentEmail, sentPassword, sentToken;
    // Counters rather than flags, so that a step done twice fails the test too.
    int refreshes = 0;
    int entered = 0;
};

TEST_F(LoginPageTest, SendsTheEmailTrimmedAndThePasswordAsTypedThenEnters) {
    LoginPageState login(dependencies());
    // Spaces around the address are typing slips, but in a password they may be meant, so only the
    // address loses them.
    login.signIn(QStringLiteral("  demo@zivazivu.test "), QStringLiteral(" parola "));
    EXPECT_EQ(sentEmail, "demo@zivazivu.test");
    EXPECT_EQ(sentPassword, " parola ");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(login.busy());
}

TEST_F(LoginPageTest, ARefusalOrATimeOutShowsTheSignInErrorWithoutSecrets) {
    struct Case {
        HttpFailure failure;
        QString text;
    };
    // The server's refusal reason sits in the body under error.message, so the response needs a
    // parsed body besides its status 400.
    HttpResponse refused{400, {}, {}, {}};
    refused.body = boost::json::parse(R"({"error":{"message":"INVALID_PASSWORD"}})");
    // A timeout brings no response and so no reason; it must end in the general text with the code
    // "unknown", not in the exception's own English sentence.
    const Case cases[] = {
        {HttpFailure(HttpFailure::Kind::BadResponse, "INVALID_PASSWORD", refused),
         T()->lpEmailSauParolaIncorecta()},
        {HttpFailure(HttpFailure::Kind::ReceiveTimeout, "The server did not answer within 30 s."),
         T()->lpEroareAuthCod(QStringLiteral("unknown"))},
    };
    for (const Case& c : cases) {
        // The failure is copied into the lambda, and each call wraps it in a new exception_ptr.
        passwordResult = [failure = c.failure] {
            return failWith<void>(std::make_exception_ptr(failure));
        };
        LoginPageState login(dependencies());
        login.signIn(QStringLiteral("a@zivazivu.test"), QStringLiteral("b"));
        EXPECT_EQ(login.errorText(), c.text);
        EXPECT_FALSE(login.busy());
    }
    // An exception that is no HttpFailure, whose text holds a request address with a key in its
    // query. The page may show an error but must not repeat that part.
    passwordResult = [] {
        return failWith<void>(std::make_exception_ptr(std::runtime_error(
            "bad answer from http://h/v1/accounts:signInWithPassword?key=AIzaSECRET")));
    };
    LoginPageState login(dependencies());
    login.signIn(QStringLiteral("a@zivazivu.test"), QStringLiteral("b"));
    EXPECT_FALSE(login.errorText().contains("AIzaSECRET"));
    // Covers the three failed sign-ins above at once, since the counter is never reset within a
    // test.
    EXPECT_EQ(entered, 0);
}

TEST_F(LoginPageTest, AnEmptyOrMalformedFormIsRefusedBeforeSending) {
    // One row per rule: a blank address counts as missing, then no @, no dot in the domain, a
    // space inside, an empty part between two dots. The last row has a good address, so it reaches
    // the password check.
    const struct {
        const char* email;
        const char* password;
        QString text;
    } cases[] = {
        {"  ", "parola", T()->rsEmailUlEsteObligatoriu()},
        {"demo", "parola", T()->lpEmailInvalid()},
        {"demo@zivazivu", "parola", T()->lpEmailInvalid()},
        {"de mo@zivazivu.test", "parola", T()->lpEmailInvalid()},
        {"demo@zivazivu..test", "parola", T()->lpEmailInvalid()},
        {"demo@zivazivu.test", "", T()->rsParolaEsteObligatorie()},
    };
    for (const auto& c : cases) {
        LoginPageState login(dependencies());
        login.signIn(QString::fromLatin1(c.email), QString::fromLatin1(c.password));
        EXPECT_EQ(login.errorText(), c.text) << c.email;
        EXPECT_FALSE(login.busy());
    }
    // Only the password lambda writes sentEmail, so its being empty after the six rows shows that
    // no form was sent.
    EXPECT_TRUE(sentEmail.isEmpty());
    EXPECT_EQ(entered, 0);
}

TEST_F(LoginPageTest, ACancelledGoogleDialogLeavesNoError) {
    googleResult = [] {
        return failWith<void>(std::make_exception_ptr(
            AuthError(QStringLiteral("google-sign-in-cancelled"), QStringLiteral("cancelled"))));
    };
    LoginPageState login(dependencies());
    login.signInWithGoogle();
    EXPECT_EQ(login.errorText(), "");
    EXPECT_FALSE(login.busy());
    // The same page now meets a real failure, which shows that the silence above came from the
    // cancel code and not from Google errors being dropped.
    googleResult = [] {
        return failWith<void>(std::make_exception_ptr(
            AuthError(QStringLiteral("popup-blocked"), QStringLiteral("x"))));
    };
    login.signInWithGoogle();
    EXPECT_EQ(login.errorText(), T()->lpPopupBlocat());
}

TEST_F(LoginPageTest, AFailedApprovalReturnsToTheEmailForm) {
    tokenResult = [] {
        return failWith<void>(std::make_exception_ptr(std::runtime_error("refused")));
    };
    LoginPageState login(dependencies());
    // QR mode is turned on first, so that the return to the e-mail form after the failure can be
    // seen.
    login.setQrMode(true);
    login.signInWithApproval(QStringLiteral("custom-token"));
    EXPECT_EQ(sentToken, "custom-token");
    EXPECT_FALSE(login.qrMode());
    EXPECT_EQ(login.errorText(), T()->lpConectareaCuTelefonulNuA());
    // Changing the mode clears the error, so a failed approval's message does not stay beside a
    // new QR attempt.
    login.setQrMode(true);
    EXPECT_EQ(login.errorText(), "");
}

TEST_F(LoginPageTest, ShowsAndClearsTheSignInTrail) {
    // The trail is reached through static calls and filled before the page exists; the page must
    // pick up the earlier entries. The count of two also requires the trail to be empty when the
    // test starts.
    AuthDiag::record(QStringLiteral("signOut < here"));
    AuthDiag::record(QStringLiteral("token eyJhbGciOiJub25lIn0.eyJ1c2VyX2lkIjoidTEifQ. used"));
    LoginPageState login(dependencies());
    ASSERT_EQ(login.diagnostics().size(), 2);
    // Looks for the token's first letters only, so a token merely cut short would fail as well.
    EXPECT_FALSE(login.diagnostics().at(1).contains("eyJ"));
    login.clearDiagnostics();
    EXPECT_TRUE(login.diagnostics().isEmpty());
    // Clearing has to empty the shared trail and not just the page's copy of it, or the entries
    // would come back with the next page.
    EXPECT_TRUE(AuthDiag::read().isEmpty());
}

} // namespace
