/*
 * Checks how a person's profile is shared between two accounts: Ana's, the home of the person, and
 * Mihai's, which joins by an invite code. Each call acts as whoever the authorization header names
 * at that moment, and the helpers change it: making an invite signs Ana in, joining signs Mihai
 * in, and neither restores the earlier account. A test therefore has to sign in again before it
 * looks at the other side. The cases follow a code from invite through preview to join, then the
 * refusals, the end of a sharing and the numbering of newly added people.
 */
#include "standin_fixture.h"

#include "support/fake_deployment.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zivazivu;
using zivazivu::testing::Answer;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;

namespace {

class PeopleSharingTest : public StandinTest {
protected:
    void as(const char* uid, const char* email) {
        authorization = "Bearer " + FakeDeployment::idToken(uid, email).toLatin1();
    }
    void asAna() { as("u-ana", "demo@zivazivu.test"); }
    void asMihai() { as("u-mihai", "demo2@zivazivu.test"); }

    // Gives the refusal's code, or an empty string when the body or its "detail" is no object or
    // has no code, so a comparison with the expected name simply fails. An object body must have a
    // "detail", since at() throws on a missing key.
    static std::string refusalOf(const Answer& answer) {
        const boost::json::value body = answer.json();
        const boost::json::value* code = body.is_object() && body.at("detail").is_object()
                                             ? body.at("detail").as_object().if_contains("code")
                                             : nullptr;
        return code ? std::string(code->as_string()) : std::string();
    }

    // Leaves Ana signed in. The code is valid for 600 seconds, that is ten minutes.
    std::string inviteFor(int personId) {
        asAna();
        const Answer invite =
            call(standin.app(), "POST", QStringLiteral("/profiles/%1/invite").arg(personId));
        EXPECT_EQ(invite.status, 200);
        EXPECT_EQ(invite.json().at("ttl_seconds").to_number<int>(), 600);
        return std::string(invite.json().at("code").as_string());
    }

    // Signs Mihai in itself. In join(inviteFor(102)) the argument is evaluated first, so Ana makes
    // the code before Mihai uses it.
    Answer join(const std::string& code) {
        asMihai();
        return call(standin.app(), "POST", QStringLiteral("/profiles/join"),
                    QByteArray(R"({"code":")") + code.c_str() + R"(","relation":"child"})");
    }
};

TEST_F(PeopleSharingTest, TheSecondAccountJoinsAPersonByCodeAndBothSeeTheSharing) {
    const std::string code = inviteFor(102);
    asMihai();
    const Answer preview = call(
        standin.app(), "GET", QStringLiteral("/profiles/invites/") + QString::fromStdString(code));
    ASSERT_EQ(preview.status, 200);
    EXPECT_EQ(preview.json().at("display_name"), "Ioana Popescu");
    EXPECT_EQ(preview.json().at("home_name"), "Ana Popescu");

    // The preview above must not spend the code, as the same one is used to join here.
    const Answer joined = join(code);
    ASSERT_EQ(joined.status, 200);
    EXPECT_EQ(joined.json().at("access"), "linked");
    EXPECT_EQ(joined.json().at("shared_with"), "Ana Popescu");

    asAna();
    const boost::json::array people =
        call(standin.app(), "GET", QStringLiteral("/profiles/")).json().as_array();
    // Ioana, person 102, is second in Ana's list. Each side sees the other's name in
    // "shared_with": Mihai was shown Ana's, and Ana now sees his.
    const boost::json::object& ioana = people.at(1).as_object();
    EXPECT_EQ(ioana.at("shared_with"), "Mihai Ionescu");
    EXPECT_EQ(ioana.at("accounts").as_array().size(), 2u);
    EXPECT_EQ(ioana.at("accounts").as_array().at(0).at("home"), true);
}

TEST_F(PeopleSharingTest, ElenaIsSharedWithMihaiFromTheStart) {
    asMihai();
    const boost::json::array people =
        call(standin.app(), "GET", QStringLiteral("/profiles/")).json().as_array();
    ASSERT_EQ(people.size(), 2u);
    const boost::json::object& elena = people.at(1).as_object();
    EXPECT_EQ(elena.at("id").to_number<int>(), 103);
    EXPECT_EQ(elena.at("access"), "linked");
    EXPECT_EQ(elena.at("shared_with"), "Ana Popescu");
    // The code is fresh and valid, so the refusal is about the person already being in Mihai's
    // account.
    EXPECT_EQ(refusalOf(join(inviteFor(103))), "already_in_account");
}

TEST_F(PeopleSharingTest, RefusesSpentUnknownRepeatedAndFullCodesByName) {
    const std::string code = inviteFor(102);
    ASSERT_EQ(join(code).status, 200);
    // The same account and person as in the join above, yet the spent code is reported first. Only
    // a fresh code, two lines down, brings out "already_in_account".
    EXPECT_EQ(refusalOf(join(code)), "invite_used");
    EXPECT_EQ(refusalOf(join("ZZZZZZZZ")), "invite_invalid");
    EXPECT_EQ(refusalOf(join(inviteFor(102))), "already_in_account");

    as("u-third", "third@zivazivu.test");
    const std::string again = inviteFor(102);
    // inviteFor() has left Ana signed in, so the third account must be set again before it joins.
    // Ana and Mihai already hold person 102, which makes this account one too many even with an
    // unused code.
    as("u-third", "third@zivazivu.test");
    const Answer full =
        call(standin.app(), "POST", QStringLiteral("/profiles/join"),
             QByteArray(R"({"code":")") + again.c_str() + R"(","relation":"other"})");
    EXPECT_EQ(refusalOf(full), "profile_shared_full");
}

TEST_F(PeopleSharingTest, EitherSideEndsTheSharing) {
    ASSERT_EQ(join(inviteFor(102)).status, 200);
    asMihai();
    EXPECT_EQ(call(standin.app(), "DELETE", QStringLiteral("/profiles/102/link")).status, 204);
    const boost::json::array people =
        call(standin.app(), "GET", QStringLiteral("/profiles/")).json().as_array();
    // Ending the link takes the person off Mihai's list. On Ana's, checked below, she stays in
    // second place with "shared_with" back to null.
    EXPECT_TRUE(std::none_of(people.begin(), people.end(), [](const boost::json::value& p) {
        return p.at("id").to_number<int>() == 102;
    }));
    asAna();
    const boost::json::array own =
        call(standin.app(), "GET", QStringLiteral("/profiles/")).json().as_array();
    EXPECT_TRUE(own.at(1).at("shared_with").is_null());
}

} // namespace

TEST_F(PeopleSharingTest, AnAddedPersonFollowsTheAccountsPeopleAndHasTheAgeOfItsBirthDate) {
    asAna();
    // Seven years and one day back puts the birthday on yesterday, so the age is already 7: on 10
    // March 2026 the birth date would be 9 March 2019. The spare day also keeps the test off the
    // birthday itself.
    const QDate born = QDate::currentDate().addYears(-7).addDays(-1);
    const Answer created =
        call(standin.app(), "POST", QStringLiteral("/profiles/"),
             QStringLiteral(R"({"display_name":"Matei Popescu","relation":"child",)"
                            R"("birth_date":"%1","gender":"Masculin"})")
                 .arg(born.toString(Qt::ISODate))
                 .toUtf8());
    ASSERT_EQ(created.status, 201);
    EXPECT_EQ(created.json().at("id").to_number<int>(), 104);
    EXPECT_EQ(created.json().at("age").to_number<int>(), 7);

    // An explicit null clears the birth date, and the age derived from it must go too.
    const Answer changed = call(standin.app(), "PATCH", QStringLiteral("/profiles/104"),
                                QByteArray(R"({"birth_date":null})"));
    EXPECT_TRUE(changed.json().at("age").is_null());

    asMihai();
    const Answer other = call(standin.app(), "POST", QStringLiteral("/profiles/"),
                              QByteArray(R"({"display_name":"Radu Ionescu"})"));
    // Ids are numbered within an account: Mihai's new person gets 202 and not 105, although Ana's
    // 104 was the last one added.
    EXPECT_EQ(other.json().at("id").to_number<int>(), 202);
}
