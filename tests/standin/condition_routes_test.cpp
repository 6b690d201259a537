/*
 * Tests the routes for a person's conditions through standin.app(): the list with its link counts,
 * linking and unlinking of items, edits of an uncertain date, and the written summary. The
 * constructor signs in, so each test can call at once. Tests find a condition by its seeded name,
 * take its id and build the paths of the other routes from it. After a write they read the state
 * again through a second route, which shows that the change was kept and not merely echoed.
 */
#include "standin_fixture.h"

#include "support/fake_deployment.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

class ConditionRoutesTest : public StandinTest {
protected:
    ConditionRoutesTest() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-ana", "demo@zivazivu.test").toLatin1();
    }

    json::value get(const QString& path) { return call(standin.app(), "GET", path).json(); }

    // Fetches the list anew on every call, so the caller sees the counts as they are now. The
    // result points to m_found and is overwritten by the next successful call: finish with one
    // condition before asking for another. It is null when no condition has the name.
    const json::object* conditionNamed(const char* name) {
        const json::value list = get(QStringLiteral("/history/diseases"));
        for (const json::value& c : list.as_array())
            if (c.at("name") == name) {
                // Copied because list, which owns c, is gone when the method returns.
                m_found = c.as_object();
                return &m_found;
            }
        return nullptr;
    }

private:
    json::object m_found;
};

TEST_F(ConditionRoutesTest, ListsTheDemoConditionsWithTheirLinksAndPregnancy) {
    const json::object* migraine = conditionNamed("Migrenă");
    ASSERT_TRUE(migraine);
    EXPECT_EQ(migraine->at("kind"), "illness");
    EXPECT_EQ(migraine->at("is_active"), true);
    // The story's three and the year of headache notes that name it.
    EXPECT_EQ(migraine->at("link_counts").at("symptom"), 74);
    EXPECT_EQ(migraine->at("link_counts").at("document"), 1);

    const json::object* pregnancy = conditionNamed("Sarcină");
    ASSERT_TRUE(pregnancy);
    // 163 days are 23 full weeks and two days, so the 24th week is running. Of the usual 280 days,
    // 280 - 163 = 117 are left.
    EXPECT_EQ(pregnancy->at("pregnancy").at("week"), 24) << "begun 163 days ago";
    EXPECT_EQ(pregnancy->at("pregnancy").at("days_left"), 117);

    const json::object* physio = conditionNamed("Fizioterapie genunchi");
    ASSERT_TRUE(physio);
    // A condition that is over stays in the list and is only marked inactive.
    EXPECT_EQ(physio->at("is_active"), false);
    EXPECT_EQ(get(QStringLiteral("/history/diseases?kind=pregnancy")).as_array().size(), 1u);
}

TEST_F(ConditionRoutesTest, LinkingMovesAnItemFromTheCandidatesToTheTimeline) {
    // Taken out as a number at once, because symptomLinks() below overwrites the object that
    // conditionNamed() points to.
    const qint64 id = conditionNamed("Migrenă")->at("id").to_number<qint64>();
    const QString base = QStringLiteral("/history/diseases/%1").arg(id);
    const auto has = [](const json::value& list, qint64 item) {
        for (const json::value& row : list.as_array())
            if (row.at("id").to_number<qint64>() == item)
                return true;
        return false;
    };
    const auto symptomLinks = [&] {
        return conditionNamed("Migrenă")->at("link_counts").at("symptom").to_number<qint64>();
    };
    // Counted before the link and compared as before + 1, so the test does not depend on how many
    // notes the seed links.
    const qint64 before = symptomLinks();
    ASSERT_TRUE(has(get(base + QStringLiteral("/candidates?type=symptom")), 1054));
    const auto linked = call(standin.app(), "POST", base + QStringLiteral("/links"),
                             R"({"entity_type":"symptom","entity_id":1054})");
    EXPECT_EQ(linked.status, 201);
    // The answer to a new link is a list that already holds the item, so a client need not ask for
    // it again.
    EXPECT_TRUE(has(linked.json(), 1054));
    EXPECT_FALSE(has(get(base + QStringLiteral("/candidates?type=symptom")), 1054));
    EXPECT_EQ(symptomLinks(), before + 1);

    // Removing the link takes the item off the timeline. The last request names a type that this
    // route does not accept, which is 422 and not a missing link.
    EXPECT_EQ(call(standin.app(), "DELETE", base + QStringLiteral("/links/symptom/1054")).status,
              204);
    EXPECT_FALSE(has(get(base + QStringLiteral("/timeline")), 1054));
    EXPECT_EQ(call(standin.app(), "DELETE", base + QStringLiteral("/links/lab/1054")).status, 422);
}

// A year alone, as an import keeps it, stays so through an edit that leaves
// the date be, and goes with an edit that sets another day.
TEST_F(ConditionRoutesTest, AnEditThatSetsAnotherDateDropsItsPrecision) {
    const json::value created =
        call(standin.app(), "POST", QStringLiteral("/history/diseases"),
             R"({"name":"Lombalgie","onset_date":"2012-01-01","onset_date_precision":"year"})")
            .json();
    const QString path =
        QStringLiteral("/history/diseases/%1").arg(created.at("id").to_number<qint64>());
    // Applied in turn to the same condition, so the order matters: the edit that drops the
    // precision comes last, as none would be left for the others to keep. A null precision means
    // the field must be absent. Sending the same day again, as a form that posts all its fields
    // does, counts as no change.
    const struct {
        const char* body;
        const char* precision;
    } edits[] = {
        {R"({"note":"după efort"})", "year"},
        {R"({"onset_date":"2012-01-01"})", "year"},
        {R"({"onset_date":"2012-03-04"})", nullptr},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.body);
        const json::object after = call(standin.app(), "PATCH", path, edit.body).json().as_object();
        // Points into after, which is a copy of this round's answer.
        const json::value* precision = after.if_contains("onset_date_precision");
        if (edit.precision) {
            ASSERT_TRUE(precision);
            EXPECT_EQ(*precision, edit.precision);
        } else {
            EXPECT_FALSE(precision);
        }
    }
}

TEST_F(ConditionRoutesTest, TheSummaryIsWrittenFromDocumentsAndGoesStaleOnAChange) {
    const qint64 id = conditionNamed("Migrenă")->at("id").to_number<qint64>();
    const QString base = QStringLiteral("/history/diseases/%1").arg(id);
    const json::value first = get(base + QStringLiteral("/summary"));
    ASSERT_TRUE(first.at("ai").is_object());
    EXPECT_EQ(first.at("ai").at("stale"), false);
    EXPECT_EQ(first.at("structured").at("documents").as_array().size(), 1u);

    call(standin.app(), "PATCH", base, R"({"note":"altceva"})");
    // Reading does not renew the text: after the edit the old one comes back marked stale, and
    // only refresh=true has it written again.
    EXPECT_EQ(get(base + QStringLiteral("/summary")).at("ai").at("stale"), true);
    EXPECT_EQ(get(base + QStringLiteral("/summary?refresh=true")).at("ai").at("stale"), false);

    // The structured part needs no documents but the text does, so ai is null here and not an
    // empty object.
    const qint64 physio = conditionNamed("Fizioterapie genunchi")->at("id").to_number<qint64>();
    EXPECT_TRUE(get(QStringLiteral("/history/diseases/%1/summary").arg(physio)).at("ai").is_null())
        << "no documents, no text";
}

} // namespace
