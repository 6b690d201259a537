/*
 * Checks the helpers for person codes: reducing typed text or a QR payload to the bare code,
 * reading the server's error code out of a failed request, and picking the message for that code.
 * The tests need no server, as they work on plain texts and on exceptions built by hand. The
 * locale is process-wide, so the last test, which switches it, also has to set it again at its
 * end.
 */
#include "features/family/person_code.h"

#include "core/network/http_failure.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

TEST(PersonCode, NormalisesTypedTextAndQrPayloads) {
    struct Case {
        const char* text;
        std::optional<QString> code;
    };
    // Case, blanks, dots, dashes and one prefix do not matter, but exactly eight letters must
    // remain: "ABCD-EFG" has seven and gives nothing. A doubled prefix is refused, not stripped
    // twice.
    const std::vector<Case> cases{
        {"ZIVAZIVU:PERSON:abcd-efgh", QStringLiteral("ABCDEFGH")},
        {"  ABCD EFGH  ", QStringLiteral("ABCDEFGH")},
        {"abcd.efgh", QStringLiteral("ABCDEFGH")},
        {"ABCD-EFG", std::nullopt},
        {"ABCDEFGHI", std::nullopt},
        {"zivazivu:person:zivazivu:person:ABCDEFGH", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(personCodeFrom(QString::fromUtf8(c.text)), c.code) << c.text;
    EXPECT_TRUE(isLoginCode(QStringLiteral("  Zivazivu:Login:abc")));
    EXPECT_FALSE(isLoginCode(QStringLiteral("zivazivu:person:abc")));
}

std::exception_ptr refusal(const char* body) {
    HttpResponse response;
    response.status = 410;
    boost::system::error_code error;
    response.body = boost::json::parse(body, error);
    // A body that is not JSON is kept as a JSON string, so "not json" still reaches shareErrorCode
    // inside a response.
    if (error)
        response.body = boost::json::string(body);
    return std::make_exception_ptr(
        HttpFailure(HttpFailure::Kind::BadResponse, QStringLiteral("refused"), response));
}

TEST(PersonCode, ReadsTheServersCodeOnlyFromAnObjectDetail) {
    EXPECT_EQ(shareErrorCode(refusal(R"({"detail":{"code":"invite_used"}})")), "invite_used");
    EXPECT_FALSE(shareErrorCode(refusal(R"({"detail":"invite_used"})")));
    EXPECT_FALSE(shareErrorCode(refusal("not json")));
    EXPECT_FALSE(shareErrorCode(std::make_exception_ptr(std::runtime_error("offline"))));
}

TEST(PersonCode, MapsEachRefusalToItsMessage) {
    // English is needed because the "teapot" check compares with a literal English text.
    CurrentLocale::set(QLocale(QStringLiteral("en")));
    EXPECT_EQ(joinMessageFor(QStringLiteral("invite_expired")), T()->fshErrExpired());
    EXPECT_EQ(joinMessageFor(QStringLiteral("invite_used")), T()->fshErrUsed());
    EXPECT_EQ(joinMessageFor(QStringLiteral("invite_invalid")), T()->fshErrInvalid());
    EXPECT_EQ(joinMessageFor(QStringLiteral("already_in_account")), T()->fshErrAlready());
    EXPECT_EQ(joinMessageFor(QStringLiteral("profile_shared_full")), T()->fshErrFull());
    EXPECT_EQ(joinMessageFor(QStringLiteral("teapot")), "Couldn't check the code. Try again.");
    EXPECT_EQ(joinMessageFor(std::nullopt), T()->fshErrNetwork());
    CurrentLocale::set(QLocale(QStringLiteral("ro_RO")));
}

} // namespace
