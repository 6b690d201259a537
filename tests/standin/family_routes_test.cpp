// The stand-in's family tree: the account holder's suggested parent, and a
// family history built from the linked relatives' own records.
#include "standin_fixture.h"

#include "support/fake_deployment.h"

#include <gtest/gtest.h>

using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;

namespace {

// Signs in the account holder. Both helpers set profile and leave it changed, so a test that calls
// the server directly after them sets profile itself.
class FamilyRoutesTest : public StandinTest {
protected:
    FamilyRoutesTest() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-ana", "demo@zivazivu.test").toLatin1();
    }

    // The names of the relatives' conditions, "relative: condition".
    std::vector<std::string> historyOf(const char* personId) {
        profile = personId;
        const boost::json::value history =
            call(standin.app(), "GET", QStringLiteral("/history/family-history")).json();
        std::vector<std::string> found;
        // Each condition gives one string, in the server's order. A relative without conditions
        // adds nothing, so an empty result does not mean that there are no relatives.
        for (const boost::json::value& relative : history.at("relatives").as_array())
            for (const boost::json::value& condition : relative.at("conditions").as_array())
                found.push_back(std::string(relative.at("relation").as_string()) + ": " +
                                std::string(condition.at("name").as_string()));
        return found;
    }

    void link(const char* child, const char* body) {
        profile = child;
        const auto answer = call(standin.app(), "PUT",
                                 QStringLiteral("/family/links/") + QLatin1String(child), body);
        // A failed ASSERT returns from this helper only. The calling test is marked failed but
        // runs on.
        ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    }
};

TEST_F(FamilyRoutesTest, TheAccountHolderWithoutParentsIsOfferedTheParent) {
    profile = "101";
    const boost::json::value links =
        call(standin.app(), "GET", QStringLiteral("/family/links")).json();
    // Only the child is linked, to her mother.
    EXPECT_EQ(links.at("links").as_array().size(), 1u);
    // Comparing the serialized text fixes the exact shape: the child's id as a string key, since
    // JSON keys are strings, and the parents' ids as an array of numbers.
    EXPECT_EQ(boost::json::serialize(links.at("suggested")), R"({"101":[103]})");
    link("101", R"({"parents":[{"profile_id":103,"role":"mother"}]})");
    const boost::json::value after =
        call(standin.app(), "GET", QStringLiteral("/family/links")).json();
    // Once the suggested parent is linked there is nothing left to offer, and suggested is an
    // empty object, not null.
    EXPECT_TRUE(after.at("suggested").as_object().empty());
}

TEST_F(FamilyRoutesTest, TheParentsDiabetesReachesTheChildAndTheGrandchild) {
    // The history is empty before the link, so what shows up afterwards must come from it.
    EXPECT_TRUE(historyOf("101").empty());
    link("101", R"({"parents":[{"profile_id":103,"role":"mother"}]})");
    const auto mine = historyOf("101");
    // The entry is searched for and not compared with the whole list, so the relative may have
    // other conditions as well.
    EXPECT_NE(std::find(mine.begin(), mine.end(), "mother: Diabet zaharat tip 2"), mine.end());

    // This states the second step of the chain: 102's mother is 101, whose mother was linked above
    // as 103. 103's diabetes therefore reaches 102 over two links and is named "grandparent",
    // while 101's own condition comes as "mother".
    link("102", R"({"parents":[{"profile_id":101,"role":"mother"}]})");
    const auto hers = historyOf("102");
    EXPECT_NE(std::find(hers.begin(), hers.end(), "mother: Hipotiroidism"), hers.end());
    EXPECT_NE(std::find(hers.begin(), hers.end(), "grandparent: Diabet zaharat tip 2"), hers.end());

    profile = "101";
    const boost::json::value history =
        call(standin.app(), "GET", QStringLiteral("/history/family-history")).json();
    // The first condition of the first relative is taken as a sample; at() throws if either array
    // is empty. Its onset year must be a JSON integer, not text or null.
    const boost::json::object& first = history.at("relatives")
                                           .as_array()
                                           .at(0)
                                           .as_object()
                                           .at("conditions")
                                           .as_array()
                                           .at(0)
                                           .as_object();
    EXPECT_TRUE(first.at("onset_year").is_int64());
    EXPECT_TRUE(history.at("has_links").as_bool());
}

} // namespace
