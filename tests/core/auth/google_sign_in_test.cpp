#include "core/auth/auth_error.h"
#include "core/auth/google_sign_in.h"
#include "core/network/http_failure.h"
#include "core/url_launcher.h"
#include "l10n/current_locale.h"

#include "support/fake_deployment.h"
#include "support/sync_wait.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::syncWait;

namespace {

// Plays the browser: checks the authorisation request and follows the
// redirect back with the given answer.
class FakeBrowser {
public:
    explicit FakeBrowser(std::function<QString(const QUrlQuery&)> answer)
        : m_answer(std::move(answer)) {
        UrlLauncher::setOpener([this](const QUrl& url) {
            opened = url;
            const QUrlQuery query(url);
            QUrl back(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
            back.setQuery(m_answer(query));
            QNetworkReply* reply = m_network.get(QNetworkRequest(back));
            QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
                page = reply->readAll();
                reply->deleteLater();
            });
            return true;
        });
    }
    ~FakeBrowser() { UrlLauncher::setOpener(nullptr); }

    QUrl opened;
    // The page the browser was left on.
    QByteArray page;

private:
    std::function<QString(const QUrlQuery&)> m_answer;
    QNetworkAccessManager m_network;
};

QString approve(const QUrlQuery& query) {
    return QStringLiteral("code=the%20code&state=") + query.queryItemValue(QStringLiteral("state"));
}

class GoogleSignInTest : public ::testing::Test {
protected:
    FakeDeployment deployment;
};

TEST_F(GoogleSignInTest, ExchangesTheCodeWithItsVerifierForTheIdentityToken) {
    deployment.server.setReply(
        "POST", "/token",
        {200, {{"Content-Type", "application/json"}}, R"({"id_token":"google-id"})"});
    FakeBrowser browser(approve);
    EXPECT_EQ(syncWait(GoogleSignIn::instance().authenticate()), "google-id");

    const QUrlQuery asked(browser.opened);
    EXPECT_EQ(browser.opened.path(), "/o/oauth2/v2/auth");
    EXPECT_EQ(asked.queryItemValue("response_type"), "code");
    EXPECT_EQ(asked.queryItemValue("code_challenge_method"), "S256");
    EXPECT_EQ(asked.queryItemValue("client_id", QUrl::FullyDecoded),
              "standin-desktop.apps.googleusercontent.com");
    const QUrlQuery form(QString::fromUtf8(deployment.server.requests().at(0).body));
    EXPECT_EQ(form.queryItemValue("code", QUrl::FullyDecoded), "the code");
    EXPECT_EQ(form.queryItemValue("grant_type"), "authorization_code");
    const QByteArray verifier = form.queryItemValue("code_verifier").toLatin1();
    EXPECT_EQ(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
              asked.queryItemValue("code_challenge").toLatin1());
}

TEST_F(GoogleSignInTest, RefusesAnAnswerOfAnotherSignInOrACancellation) {
    struct Case {
        std::function<QString(const QUrlQuery&)> answer;
        const char* code;
    };
    const Case cases[] = {
        {[](const QUrlQuery&) { return QStringLiteral("code=x&state=forged"); },
         "google-state-mismatch"},
        {[](const QUrlQuery& q) {
             return "error=access_denied&state=" + q.queryItemValue("state");
         },
         "google-sign-in-cancelled"},
    };
    for (const Case& c : cases) {
        FakeBrowser browser(c.answer);
        try {
            syncWait(GoogleSignIn::instance().authenticate());
            FAIL() << c.code;
        } catch (const AuthError& error) {
            EXPECT_EQ(error.code(), c.code);
        }
    }
    EXPECT_TRUE(deployment.server.requests().empty());
}

// The sign-in's own failures and the page the browser is left on speak the
// interface's language.
TEST_F(GoogleSignInTest, ItsFailuresAndTheBrowsersPageAreInTheUsersLanguage) {
    CurrentLocale::set(QLocale(QStringLiteral("de_DE")));
    FakeBrowser browser([](const QUrlQuery& q) {
        return "error=access_denied&state=" + q.queryItemValue("state");
    });
    try {
        syncWait(GoogleSignIn::instance().authenticate());
        ADD_FAILURE() << "a cancelled sign-in succeeded";
    } catch (const AuthError& error) {
        EXPECT_EQ(error.message(), u"Die Anmeldung mit Google wurde abgebrochen.");
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !browser.page.isEmpty(); }, 5000));
    EXPECT_TRUE(browser.page.contains(
        QStringLiteral("Du kannst dieses Fenster schließen und zu Zivazivu Tamsel zurückkehren.")
            .toUtf8()))
        << browser.page.toStdString();

    deployment.server.setReply("POST", "/token", {400, {}, "{}"});
    FakeBrowser approving(approve);
    try {
        syncWait(GoogleSignIn::instance().authenticate());
        ADD_FAILURE() << "a refused code signed in";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.message(), u"Google hat den Anmeldecode abgelehnt (Code 400).");
    }
    CurrentLocale::set(QLocale(QStringLiteral("ro_RO")));
}

TEST_F(GoogleSignInTest, GivesUpWhenTheBrowserNeverComesBack) {
    UrlLauncher::setOpener([](const QUrl&) { return true; });
    GoogleSignIn::instance().setTimeout(200ms);
    try {
        syncWait(GoogleSignIn::instance().authenticate());
        FAIL();
    } catch (const AuthError& error) {
        EXPECT_EQ(error.code(), "google-sign-in-timeout");
    }
    GoogleSignIn::instance().setTimeout(5min);
    UrlLauncher::setOpener(nullptr);
}

} // namespace
