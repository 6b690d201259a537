/*
 * Checks the immunity state and the daily check-in that the app server keeps for each person. Both
 * helpers write the person into the fixture's profile before they send, so the choice stays in
 * force until the next helper call. Check-ins are posted for a day and read back through the state
 * of that day.
 */
#include "standin_fixture.h"

#include "support/fake_deployment.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

class ImmunityRoutesTest : public StandinTest {
protected:
    ImmunityRoutesTest() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-ana", "demo@zivazivu.test").toLatin1();
    }

    // The default day is the one the check-ins below are posted for, so callers name a day only to
    // look at another.
    json::value state(const char* person, const char* day = "2025-03-30") {
        profile = person;
        return call(standin.app(), "GET", QStringLiteral("/immunity?today=%1").arg(day)).json();
    }

    int checkin(const char* person, const QByteArray& body) {
        profile = person;
        return call(standin.app(), "POST", QStringLiteral("/immunity/checkin"), body).status;
    }
};

} // namespace

TEST_F(ImmunityRoutesTest, EachPersonHasTheirOwnState) {
    const json::value ana = state("101");
    EXPECT_EQ(ana.at("level"), "vulnerability");
    EXPECT_EQ(ana.at("signals").as_object().size(), 7u);
    EXPECT_EQ(ana.at("signals").at("rhr").at("nights"), 3);
    EXPECT_EQ(ana.at("signals").at("rhr").at("series").as_array().size(), 14u);
    EXPECT_EQ(ana.at("capacity").at("ceiling"), 0.8);
    EXPECT_EQ(ana.at("labs").at("missing").as_array().at(0), "zinc");
    // Before any check-in both keys are present and null, not left out.
    EXPECT_EQ(ana.at("states").at("today"),
              (json::object{{"stress", nullptr}, {"rested", nullptr}}));
    EXPECT_EQ(state("102").at("watch").at("primary"), false);
    const json::value elena = state("103");
    EXPECT_EQ(elena.at("level"), "acute");
    EXPECT_EQ(elena.at("episode").at("day"), 3);
    EXPECT_EQ(elena.at("episode").at("usual_days"), 6);
}

TEST_F(ImmunityRoutesTest, ACheckInIsKeptPerPersonAndDay) {
    ASSERT_EQ(checkin("101", R"({"stress":4,"rested":null,"day":"2025-03-30"})"), 200);
    // The second check-in of the day replaces the first: rested goes from null to false, which is
    // an answer and not a missing one.
    ASSERT_EQ(checkin("101", R"({"stress":4,"rested":false,"day":"2025-03-30"})"), 200);
    EXPECT_EQ(state("101").at("states").at("today"),
              (json::object{{"stress", 4}, {"rested", false}}));
    // Neither the next day nor another person sees the stress of 4.
    EXPECT_EQ(state("101", "2025-03-31").at("states").at("today").at("stress"), nullptr);
    EXPECT_EQ(state("103").at("states").at("today").at("stress"), nullptr);
}

TEST_F(ImmunityRoutesTest, ACheckInThatDoesNotReadIsRefused) {
    // Each body has one thing wrong with it. "2025-02-30" has the form of a date but is no day of
    // the calendar.
    const struct {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"stress out of range", R"({"stress":6,"rested":null,"day":"2025-03-30"})"},
        {"stress as a text", R"({"stress":"4","rested":null,"day":"2025-03-30"})"},
        {"rested as a number", R"({"stress":null,"rested":1,"day":"2025-03-30"})"},
        {"a day that is none", R"({"stress":2,"rested":null,"day":"2025-02-30"})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkin("101", c.body), 422) << c.name;
    // The body is valid here, so the 403 is about the person.
    EXPECT_EQ(checkin("999", R"({"stress":2,"rested":null,"day":"2025-03-30"})"), 403);
}
