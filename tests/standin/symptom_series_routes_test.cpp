/*
 * Tests the symptom routes of the app server with the demo account signed in. Each test reads the
 * seeded series or notes, posts a note where needed, and reads the list again to see what the
 * server kept. The helpers fetch anew on every call, so a value taken before a post stays as it
 * was and can be compared with one taken after.
 */
#include "standin_fixture.h"

#include "support/fake_deployment.h"

#include <gtest/gtest.h>

#include <map>

using namespace zivazivu;
using zivazivu::testing::Answer;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

class SymptomSeriesRoutesTest : public StandinTest {
protected:
    SymptomSeriesRoutesTest() {
        // Set once here, so every call of these tests carries the token.
        authorization =
            "Bearer " + FakeDeployment::idToken("u-ana", "demo@zivazivu.test").toLatin1();
    }

    // An answer that is not a JSON array makes as_array() throw, which fails the test.
    json::array allSeries() {
        return call(standin.app(), "GET", QStringLiteral("/symptoms/series")).json().as_array();
    }

    // Returns a copy of the first series with that name and skips those whose name is not text.
    // When none matches, the failure is recorded and the object is empty, so a later at() throws.
    json::object seriesNamed(std::string_view name) {
        for (const json::value& series : allSeries())
            if (series.at("name").is_string() && series.at("name").get_string() == name)
                return series.as_object();
        ADD_FAILURE() << "no series " << name;
        return {};
    }
};

} // namespace

TEST_F(SymptomSeriesRoutesTest, TheDemoSeriesTellEveryStateOfASymptom) {
    int open = 0, closedByUser = 0, needingCheck = 0, unrated = 0;
    std::map<std::string, int> codes;
    for (const json::value& item : allSeries()) {
        const json::object& series = item.as_object();
        // Each comparison adds 0 or 1, and one series may count in several of these totals.
        open += series.at("status") == "open";
        closedByUser += series.at("closed_by") == "user";
        needingCheck += series.at("needs_check") == true;
        if (series.at("code").is_string())
            ++codes[json::value_to<std::string>(series.at("code"))];
        for (const json::value& note : series.at("notes").as_array())
            unrated += note.at("severity").is_null();
    }
    EXPECT_GE(open, 3);
    EXPECT_GE(closedByUser, 2);
    EXPECT_GE(needingCheck, 2);
    EXPECT_GT(unrated, 0);
    // Two series share this code, so a code alone does not identify a series.
    EXPECT_EQ(codes["M54.5"], 2);
}

TEST_F(SymptomSeriesRoutesTest, ANoteGivenItsSeriesJoinsIt) {
    const json::object before = seriesNamed("Amețeală");
    ASSERT_EQ(before.at("needs_check"), true);
    const std::size_t notes = before.at("notes").as_array().size();
    const json::value id = before.at("id");
    // The id is put back into the body as JSON, so it keeps its type whether it is a number or a
    // string.
    const Answer created =
        call(standin.app(), "POST", QStringLiteral("/symptoms/"),
             QByteArray(R"({"name":"Amețeală","severity":4,"source":"manual","series_id":)") +
                 QByteArray::fromStdString(json::serialize(id)) + '}');
    ASSERT_EQ(created.status, 201);
    const json::value note = created.json();
    EXPECT_EQ(note.at("series_id"), id);
    const json::object after = seriesNamed("Amețeală");
    const json::array& joined = after.at("notes").as_array();
    // Asserted before back() is used. The new note must be the last one, its time becomes the
    // series' last_at, and a series that was waiting for a check no longer needs one.
    ASSERT_EQ(joined.size(), notes + 1);
    EXPECT_EQ(joined.back().at("id"), note.at("id"));
    EXPECT_EQ(joined.back().at("severity"), 4);
    EXPECT_EQ(after.at("last_at"), note.at("created_at"));
    EXPECT_EQ(after.at("needs_check"), false);
}

// A name is kept without the blanks typed around it; one of blanks alone is
// no name.
TEST_F(SymptomSeriesRoutesTest, ANoteNameIsKeptTrimmed) {
    // A null name marks the bodies that must be refused. Blanks inside a name and its capitals are
    // kept.
    const struct {
        const char* body;
        int status;
        const char* name;
    } cases[] = {
        {R"({"name":"  Durere în GÂT ","source":"manual"})", 201, "Durere în GÂT"},
        {R"({"name":"Tuse","source":"manual"})", 201, "Tuse"},
        {R"({"name":"   ","source":"manual"})", 422, nullptr},
        {R"({"source":"manual"})", 422, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const Answer answer = call(standin.app(), "POST", QStringLiteral("/symptoms/"), c.body);
        EXPECT_EQ(answer.status, c.status);
        if (c.name) {
            EXPECT_EQ(answer.json().at("name"), c.name);
        }
    }
}

TEST_F(SymptomSeriesRoutesTest, ANoteOfAnUnknownSeriesIsRefusedAndNotKept) {
    // The same limit is used before and after the post, so the two counts can be compared; equal
    // counts show that the refused note left nothing behind.
    const std::size_t notes =
        call(standin.app(), "GET", QStringLiteral("/symptoms/?limit=500")).json().as_array().size();
    const Answer refused = call(standin.app(), "POST", QStringLiteral("/symptoms/"),
                                R"({"name":"Tuse","source":"manual","series_id":999999})");
    EXPECT_EQ(refused.status, 404);
    EXPECT_EQ(
        call(standin.app(), "GET", QStringLiteral("/symptoms/?limit=500")).json().as_array().size(),
        notes);
}
