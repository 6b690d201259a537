#include "standin_fixture.h"

#include "standin/caller.h"
#include "support/fake_deployment.h"

#include <boost/json.hpp>

#include <QCryptographicHash>
#include <QDateTime>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;

namespace {

class AccountRoutesTest : public StandinTest {
protected:
    // Sends nothing by itself: it replaces the Authorization value that later calls carry, and no
    // password or sign-in route is involved.
    void signInAs(const char* uid, const char* email) {
        authorization = "Bearer " + FakeDeployment::idToken(uid, email).toLatin1();
    }
};

// callerOf() is tried directly here, without a route. The address goes in with capitals and comes
// out in lower case, so one account is found however its e-mail was typed.
TEST_F(AccountRoutesTest, KnowsTheCallerFromTheBearerToken) {
    http::Request request;
    request.headers = {
        {"Authorization",
         "Bearer " + FakeDeployment::idToken("u1", "Demo@Zivazivu.test").toLatin1()}};
    const std::optional<standin::Caller> caller = standin::callerOf(request);
    ASSERT_TRUE(caller);
    EXPECT_EQ(caller->uid, "u1");
    EXPECT_EQ(caller->email, "demo@zivazivu.test");
    request.headers = {{"Authorization", "Bearer not-a-jwt"}};
    EXPECT_FALSE(standin::callerOf(request));
    // This test never sets the fixture's authorization, so the route sees no caller and answers
    // 401.
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/auth/me")).status, 401);
}

// A token counts until its "exp", not a second longer.
TEST_F(AccountRoutesTest, AnExpiredIdentityTokenIsNoCaller) {
    // The parts of a JWT are base64url without the trailing equals signs; ordinary base64 could
    // put characters in the token that do not belong there.
    const auto part = [](const QByteArray& json) {
        return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    // Seconds from the system clock, in a local that hides the fixture's own now, so moving the
    // fixture's clock would not change this test.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // One token with a minute left and one that ended a second ago. The message prints exp - now,
    // so a failure shows 60 or -1.
    for (const qint64 exp : {now + 60, now - 1}) {
        http::Request request;
        request.headers = {
            {"Authorization",
             "Bearer " + part(R"({"alg":"none"})") + '.' +
                 part(QStringLiteral(R"({"user_id":"u1","email":"demo@zivazivu.test","exp":%1})")
                          .arg(exp)
                          .toUtf8()) +
                 '.'}};
        EXPECT_EQ(standin::callerOf(request).has_value(), exp > now) << exp - now;
    }
}

TEST_F(AccountRoutesTest, ServesTheDemoAccountsOwnData) {
    signInAs("u1", "demo@zivazivu.test");
    const auto me = call(standin.app(), "GET", QStringLiteral("/auth/me")).json();
    EXPECT_EQ(me.at("name").as_string(), "Ana Popescu");
    EXPECT_EQ(me.at("sub").as_string(), "u1");
    EXPECT_EQ(
        call(standin.app(), "GET", QStringLiteral("/profile")).json().at("blood_type").as_string(),
        "A+");
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/settings/me"))
                  .json()
                  .at("height_cm")
                  .as_int64(),
              168);
    EXPECT_GT(call(standin.app(), "GET", QStringLiteral("/preferences/countries"))
                  .json()
                  .as_array()
                  .size(),
              3u);

    // A PATCH changes just the fields it names and answers with the whole set: the language
    // becomes fr while the country stays RO.
    const auto changed = call(standin.app(), "PATCH", QStringLiteral("/preferences/user"),
                              R"({"preferred_language":"fr"})");
    EXPECT_EQ(changed.json().at("preferred_language").as_string(), "fr");
    EXPECT_EQ(changed.json().at("country").as_string(), "RO");

    // The second account still has ro, which shows that the change above was kept for the first
    // account alone.
    signInAs("u2", "demo2@zivazivu.test");
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/preferences/user"))
                  .json()
                  .at("preferred_language")
                  .as_string(),
              "ro");
}

// A token like the identity provider's, signed in at `authTime`.
QByteArray bearerSignedInAt(const char* uid, const char* email, qint64 authTime) {
    const boost::json::object payload{
        {"user_id", uid}, {"sub", uid}, {"email", email}, {"auth_time", authTime}};
    const auto part = [](const std::string& text) {
        return QByteArray::fromStdString(text).toBase64(QByteArray::Base64UrlEncoding |
                                                        QByteArray::OmitTrailingEquals);
    };
    return "Bearer " + part(R"({"alg":"none"})") + '.' + part(boost::json::serialize(payload)) +
           '.';
}

TEST_F(AccountRoutesTest, ADeletionMarksTheAccountUntilItsNextSignIn) {
    // A minute back, so that the sign-in clearly lies before the deletion request.
    const qint64 signedIn = QDateTime::currentSecsSinceEpoch() - 60;
    authorization = bearerSignedInAt("u2", "demo2@zivazivu.test", signedIn);
    // Looks into the store and not through a route, because a request from the account can itself
    // remove the mark.
    const auto marked = [&] {
        return standin.store()["account_users"]
            .as_object()["demo2@zivazivu.test"]
            .as_object()
            .contains("deletion_requested_at");
    };
    EXPECT_EQ(call(standin.app(), "DELETE", QStringLiteral("/user/me")).status, 204);
    EXPECT_TRUE(marked());
    // The old token still works after the deletion: the profile is served with 200 and the account
    // stays marked.
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/profile")).status, 200);
    EXPECT_TRUE(marked()) << "the session that asked is no new sign-in";

    // An hour after the first sign-in, so about 59 minutes ahead of the system clock and later
    // than the deletion request. The first request with this token takes the mark away.
    authorization = bearerSignedInAt("u2", "demo2@zivazivu.test", signedIn + 3600);
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/auth/me")).status, 200);
    EXPECT_FALSE(marked());
}

TEST_F(AccountRoutesTest, AnUploadedPhotoBecomesTheProfilesAvatar) {
    signInAs("u1", "demo@zivazivu.test");
    const auto upload = [&](const QByteArray& bytes) {
        return postFile(standin.app(), QStringLiteral("/media/upload"), "file", "me.png",
                        "image/png", bytes);
    };
    // One byte over 10 MiB, 10485761 bytes in all, is refused with 413.
    EXPECT_EQ(upload(QByteArray(10 * 1024 * 1024 + 1, 'x')).status, 413);
    // Just a few bytes and no real picture, yet it is stored, so the upload does not depend on the
    // content being a readable image. The escape ends at 89 because P is not a hexadecimal digit.
    const auto stored = upload("\x89PNG-bytes");
    ASSERT_EQ(stored.status, 201);
    const qint64 id = stored.json().at("id").as_int64();

    // The upload alone does not touch the profile; the avatar is set by sending the stored id. The
    // PUT names no other field, and the first name checked below is still there afterwards.
    const auto profile = call(standin.app(), "PUT", QStringLiteral("/profile"),
                              QByteArray("{\"avatar_media_id\":") + QByteArray::number(id) + "}")
                             .json();
    const QString url = QString::fromUtf8(profile.at("avatar_url").as_string().c_str());
    EXPECT_EQ(url, QString::fromUtf8(stored.json().at("url").as_string().c_str()));
    EXPECT_EQ(profile.at("prenume").as_string(), "Ana");
    // call() is given just the path of the URL, and the body has to come back byte for byte.
    EXPECT_EQ(call(standin.app(), "GET", QUrl(url).path()).body, QByteArray("\x89PNG-bytes"));
    // An id that no upload has returned is refused with 422, while an explicit null is accepted
    // and clears the avatar.
    EXPECT_EQ(
        call(standin.app(), "PUT", QStringLiteral("/profile"), R"({"avatar_media_id":999})").status,
        422);
    EXPECT_TRUE(
        call(standin.app(), "PUT", QStringLiteral("/profile"), R"({"avatar_media_id":null})")
            .json()
            .at("avatar_url")
            .is_null());
}

TEST_F(AccountRoutesTest, TheSeedOffersEveryCountryAndTheTranslatedLanguagesAndOneMore) {
    signInAs("u3", "demo3@zivazivu.test");
    const auto countries =
        call(standin.app(), "GET", QStringLiteral("/preferences/countries")).json().as_array();
    EXPECT_GE(countries.size(), 249u);
    // România has to come first, so the order of the seeded list matters as well as its length.
    EXPECT_EQ(countries.at(0).at("native_name").as_string(), "România");
    for (const boost::json::value& country : countries) {
        // size() counts bytes, which for these codes is the same as letters.
        EXPECT_EQ(country.at("code").as_string().size(), 2u);
        EXPECT_FALSE(country.at("native_name").as_string().empty());
        EXPECT_FALSE(country.at("name").as_string().empty());
    }
    EXPECT_EQ(call(standin.app(), "GET", QStringLiteral("/preferences/languages"))
                  .json()
                  .as_array()
                  .size(),
              21u);
    const auto profile = call(standin.app(), "GET", QStringLiteral("/profile")).json().as_object();
    // Comparing the serialized text fixes the exact set of keys and their order, so a seeded
    // profile with an extra field, even a null one, would fail here.
    EXPECT_EQ(boost::json::serialize(profile),
              R"({"nume":"Marin","prenume":"Ioana","gen":"Feminin"})");
}

TEST_F(AccountRoutesTest, ANewAccountTakesTheNamesOfItsProfileNotItsEmail) {
    // An account the test has not set up in any way: asking for its people already gives it one,
    // named after the part of the e-mail before the @.
    signInAs("u9", "radu.walk@zivazivu.test");
    // A function and not a stored answer, so that the name is fetched again after the profile has
    // been written.
    const auto people = [&] { return call(standin.app(), "GET", QStringLiteral("/profiles/")); };
    EXPECT_EQ(people().json().at(0).at("display_name").as_string(), "radu.walk");

    ASSERT_EQ(call(standin.app(), "PUT", QStringLiteral("/profile"),
                   R"({"prenume":"Radu","nume":"Walker"})")
                  .status,
              200);
    const auto me = call(standin.app(), "GET", QStringLiteral("/auth/me")).json();
    // The full name is prenume, a space and then nume, whatever the order of the fields in the
    // body.
    EXPECT_EQ(me.at("name").as_string(), "Radu Walker");
    EXPECT_EQ(me.at("first_name").as_string(), "Radu");
    EXPECT_EQ(people().json().at(0).at("display_name").as_string(), "Radu Walker");
}

// The account holder has one blood type, whichever page writes it: the
// personal profile's is their own person's.
TEST_F(AccountRoutesTest, TheProfileAndTheOwnPersonShareOneBloodType) {
    signInAs("u2", "demo2@zivazivu.test");
    // Returns a copy of the value, so it does not refer into the answer that is gone when the
    // lambda ends. at() throws if the key is missing, so a cleared blood type must still be
    // present as null.
    const auto profileBlood = [&] {
        return call(standin.app(), "GET", QStringLiteral("/profile")).json().at("blood_type");
    };
    const auto personBlood = [&] {
        return call(standin.app(), "GET", QStringLiteral("/profiles/"))
            .json()
            .at(0)
            .at("blood_type");
    };
    EXPECT_EQ(profileBlood(), "B+");
    const struct {
        const char* method;
        const char* path;
        const char* body;
        // The rows run in order on the same account and build on each other. The first writes
        // through the person and the second through the profile; the third sends no blood type and
        // must keep the AB+ of the second; the last sends null through the person, which must
        // clear it on both sides.
        boost::json::value expected;
    } writes[] = {
        {"PATCH", "/profiles/201", R"({"blood_type":"0-"})", "0-"},
        {"PUT", "/profile", R"({"prenume":"Mihai","nume":"Ionescu","blood_type":"AB+"})", "AB+"},
        {"PUT", "/profile", R"({"gen":"Masculin"})", "AB+"},
        {"PATCH", "/profiles/201", R"({"blood_type":null})", nullptr},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(std::string(write.method) + " " + write.body);
        const auto answer =
            call(standin.app(), write.method, QString::fromLatin1(write.path), write.body);
        // The answer to the write is checked first, then both pages are read again, so a route
        // that echoes the value without storing it on both sides fails.
        ASSERT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json().at("blood_type"), write.expected);
        EXPECT_EQ(profileBlood(), write.expected);
        EXPECT_EQ(personBlood(), write.expected);
    }
}

// The token of an account registered with its names carries them: its
// person starts under them, not under the e-mail's local part.
TEST_F(AccountRoutesTest, ANewAccountsPersonTakesTheNameItRegisteredWith) {
    authorization = "Bearer " + FakeDeployment::idToken(QStringLiteral("u10"),
                                                        QStringLiteral("radu.walk1b@zivazivu.test"),
                                                        QStringLiteral("Radu Vlăduț"))
                                    .toUtf8();
    // The first request of this account, with no profile written before it, so the name can come
    // from nowhere but the token. The e-mail would have given radu.walk1b.
    const auto people = call(standin.app(), "GET", QStringLiteral("/profiles/")).json();
    EXPECT_EQ(people.at(0).at("display_name").as_string(), "Radu Vlăduț");
}

// The login goes from pending to approved to consumed. The code in the path picks the login and
// the poll key in k lets the device read it.
TEST_F(AccountRoutesTest, ADeviceLoginIsApprovedOnceAndHandsItsTokenOverOnce) {
    const auto started =
        call(standin.app(), "POST", QStringLiteral("/auth/device-login"), R"({"platform":"macos"})")
            .json();
    const QString code = QString::fromUtf8(started.at("code").as_string().c_str());
    const QString key = QString::fromUtf8(started.at("poll_key").as_string().c_str());
    EXPECT_EQ(started.at("expires_in").as_int64(), 180);
    const QString poll = "/auth/device-login/" + code + "?k=" + key;
    // A wrong key gets 403 and leaves the login as it was: the next poll with the right key still
    // finds it pending.
    EXPECT_EQ(call(standin.app(), "GET", "/auth/device-login/" + code + "?k=wrong").status, 403);
    EXPECT_EQ(call(standin.app(), "GET", poll).json().at("status").as_string(), "pending");
    EXPECT_EQ(call(standin.app(), "POST", "/_standin/device-login/" + code + "/approve",
                   R"({"token":"custom"})")
                  .status,
              200);
    const auto approved = call(standin.app(), "GET", poll).json();
    EXPECT_EQ(approved.at("status").as_string(), "approved");
    EXPECT_EQ(approved.at("token").as_string(), "custom");
    // The same request as before, but reading the approved login has used it up: the status is now
    // consumed and the token key is gone altogether.
    const auto consumed = call(standin.app(), "GET", poll).json();
    EXPECT_EQ(consumed.at("status").as_string(), "consumed");
    EXPECT_FALSE(consumed.as_object().contains("token"));
}

TEST_F(AccountRoutesTest, AnUnapprovedDeviceLoginExpires) {
    const auto started =
        call(standin.app(), "POST", QStringLiteral("/auth/device-login"), R"({"platform":"macos"})")
            .json();
    const QString code = QString::fromUtf8(started.at("code").as_string().c_str());
    // One second past the 180 that expires_in promises. The fixture's clock is moved forward, so
    // the test does not have to wait.
    now = now.addSecs(181);
    EXPECT_EQ(call(standin.app(), "GET",
                   "/auth/device-login/" + code +
                       "?k=" + QString::fromUtf8(started.at("poll_key").as_string().c_str()))
                  .json()
                  .at("status")
                  .as_string(),
              "expired");
}

TEST_F(AccountRoutesTest, TheGoogleStandInRedirectsToLoopbackAndChecksTheVerifier) {
    // 46 characters long, within the 43 to 128 that PKCE allows for a verifier.
    const QByteArray verifier = "verifier-0123456789-0123456789-0123456789-0123";
    // The S256 challenge is the SHA-256 of the verifier in base64url without padding. It is sent
    // first, and the verifier itself not until the token exchange, where the two are matched.
    const QString challenge = QString::fromLatin1(
        QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const QString redirect = QStringLiteral("http://127.0.0.1:5555/callback");
    // The challenge is a proper one, but the redirect leads to a host that is not loopback, and
    // the answer is 400 in place of a redirect.
    EXPECT_EQ(call(standin.google(), "GET",
                   "/o/oauth2/v2/"
                   "auth?redirect_uri=https%3A%2F%2Fevil.test%2F&code_challenge_method=S256&code_"
                   "challenge=" +
                       challenge)
                  .status,
              400);
    const auto answer =
        call(standin.google(), "GET",
             "/o/oauth2/v2/auth?client_id=c&state=s1&code_challenge_method=S256&redirect_uri=" +
                 QString::fromLatin1(QUrl::toPercentEncoding(redirect)) +
                 "&code_challenge=" + challenge);
    ASSERT_EQ(answer.status, 302);
    const QUrl back(QString::fromLatin1(answer.header("Location")));
    EXPECT_EQ(back.port(), 5555);
    const QUrlQuery query(back);
    // The state comes back unchanged, which lets the client match the answer to its own request.
    EXPECT_EQ(query.queryItemValue("state"), "s1");
    // Ends right after the equals sign, so that each exchange below can add its own verifier to
    // the same code and redirect.
    const QString form = "code=" + query.queryItemValue("code") +
                         "&redirect_uri=" + QString::fromLatin1(QUrl::toPercentEncoding(redirect)) +
                         "&code_verifier=";
    // The wrong verifier is refused without using up the code, since the next exchange succeeds
    // with the same one.
    EXPECT_EQ(call(standin.google(), "POST", QStringLiteral("/token"), (form + "wrong").toLatin1())
                  .status,
              400);
    const auto tokens =
        call(standin.google(), "POST", QStringLiteral("/token"), (form + verifier).toLatin1());
    ASSERT_EQ(tokens.status, 200);
    const QByteArray idToken = tokens.json().at("id_token").as_string().c_str();
    EXPECT_EQ(standin::jwtPayload(idToken)->at("email").as_string(), "demo@zivazivu.test");
    EXPECT_EQ(call(standin.google(), "POST", QStringLiteral("/token"), (form + verifier).toLatin1())
                  .status,
              400)
        << "a code is good for one exchange only";
}

} // namespace
