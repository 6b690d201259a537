// The identity provider's answers: a session comes only with an identity
// token and a lifetime the provider gave, and anything else is a bad answer.
#include "core/auth/identity_answers.h"
#include "core/network/http_failure.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

boost::json::object answer(const char* json) {
    return boost::json::parse(json).as_object();
}

TEST(IdentityAnswers, ASignInNeedsItsTokenAndALifetimeOfWholeSeconds) {
    const IdentitySignIn read = signInFromAnswer(
        answer(R"({"idToken":"t1","refreshToken":"r1","expiresIn":"3600","localId":"u1",)"
               R"("email":"ana@zivazivu.test","displayName":"Ana"})"));
    EXPECT_EQ(read.idToken, u"t1");
    EXPECT_EQ(read.refreshToken, u"r1");
    EXPECT_EQ(read.expiresIn, 3600);
    EXPECT_EQ(read.localId, u"u1");
    EXPECT_EQ(read.displayName, u"Ana");

    for (const char* refused : {
             R"({"refreshToken":"r1","expiresIn":"3600"})",
             R"({"idToken":"","expiresIn":"3600"})",
             R"({"idToken":7,"expiresIn":"3600"})",
             R"({"idToken":"t1"})",
             R"({"idToken":"t1","expiresIn":"0"})",
             R"({"idToken":"t1","expiresIn":"-60"})",
             R"({"idToken":"t1","expiresIn":"1h"})",
             R"({"idToken":"t1","expiresIn":3600})",
         }) {
        EXPECT_THROW(signInFromAnswer(answer(refused)), HttpFailure) << refused;
    }
}

TEST(IdentityAnswers, ARenewalReadsTheSecureTokenNamesAndNeedsAToken) {
    const IdentitySignIn read = renewalFromAnswer(
        answer(R"({"id_token":"t2","refresh_token":"r2","expires_in":"3600","user_id":"u1"})"));
    EXPECT_EQ(read.idToken, u"t2");
    EXPECT_EQ(read.refreshToken, u"r2");
    EXPECT_EQ(read.expiresIn, 3600);
    EXPECT_EQ(read.localId, u"u1");
    // A sign-in's names are not a renewal's.
    EXPECT_THROW(renewalFromAnswer(answer(R"({"idToken":"t2","expiresIn":"3600"})")), HttpFailure);
    EXPECT_THROW(renewalFromAnswer(answer(R"({"id_token":"t2","expires_in":""})")), HttpFailure);
}

TEST(IdentityAnswers, ALookupGivesItsFirstAccountOrFails) {
    const AuthUser user = accountFromLookup(
        answer(R"({"users":[{"localId":"u1","email":"ana@zivazivu.test"},{"localId":"u2"}]})"));
    EXPECT_EQ(user.uid, u"u1");
    EXPECT_EQ(user.email, u"ana@zivazivu.test");
    for (const char* refused :
         {R"({})", R"({"users":[]})", R"({"users":["u1"]})", R"({"users":{"localId":"u1"}})"}) {
        EXPECT_THROW(accountFromLookup(answer(refused)), HttpFailure) << refused;
    }
}

TEST(IdentityAnswers, TheProvidersMessageIsItsErrorsTextOrNothing) {
    const std::pair<const char*, QString> cases[] = {
        {R"({"error":{"code":400,"message":"TOKEN_EXPIRED : stale"}})",
         QStringLiteral("TOKEN_EXPIRED : stale")},
        {R"({"error":"TOKEN_EXPIRED"})", QString()},
        {R"({"error":{"message":400}})", QString()},
        {R"(["TOKEN_EXPIRED"])", QString()},
        {R"("TOKEN_EXPIRED")", QString()},
    };
    for (const auto& [body, message] : cases)
        EXPECT_EQ(providerMessageOf(boost::json::parse(body)), message) << body;
}

} // namespace
