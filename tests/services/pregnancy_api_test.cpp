/*
 * Pins down the requests of the pregnancy client and the way its answers become overviews and
 * logs. The fixture tests set an answer first and then run the call through syncWait, or hand a
 * table of calls to expectRequests. The model tests need no server: overviewOf and logOf parse a
 * literal and pass it straight to fromJson. Expected times are built in UTC and compared as
 * instants.
 */
#include "services/pregnancy_api.h"

#include "services/app_server_fixture.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::discard;
using zivazivu::testing::syncWait;

namespace {

class PregnancyApiTest : public zivazivu::testing::AppServerTest {};

// as_object throws for a literal that is not an object, so such a case would never reach fromJson.
PregnancyOverview overviewOf(const char* json) {
    return PregnancyOverview::fromJson(boost::json::parse(json).as_object());
}

PregnancyLog logOf(const char* json) {
    return PregnancyLog::fromJson(boost::json::parse(json).as_object());
}

// QDateTime compares instants across zones, so a value built here can equal a model time held in
// local time.
QDateTime utcMs(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

TEST_F(PregnancyApiTest, RequestsGoOutAsTheServerExpectsThem) {
    // Local times on purpose: the bodies below expect a two-hour offset, so 11:30 must go out as
    // 09:30Z and 11:42:30.250 as 09:42:30.250Z.
    const QDateTime start = QDateTime(QDate(2025, 3, 1), QTime(11, 30), Qt::LocalTime);
    const QDateTime end = QDateTime(QDate(2025, 3, 1), QTime(11, 42, 30, 250), Qt::LocalTime);
    // Each row gives a name, the call, the method, path, query and body it must produce, and the
    // answer it receives.
    expectRequests({
        {"overview", [] { return discard(PregnancyApi::overview(7)); }, "GET",
         "/history/diseases/7/pregnancy", "", "", "{}"},
        {"a milestone sends its kind and key alone",
         [] { return discard(PregnancyApi::addLog(7, u"milestone"_s, {.key = u"nipt"_s})); },
         "POST", "/history/diseases/7/pregnancy/logs", "", R"({"kind":"milestone","key":"nipt"})",
         R"({"id":5,"started_at":"2025-03-01T09:00:00Z"})"},
        {"a kick session in UTC with milliseconds, in member order",
         [=] {
             // Log members that are set appear in the body. The milestone row sets the key alone,
             // so neither times nor a count are sent there.
             return discard(PregnancyApi::addLog(7, u"kick"_s,
                                                 {.startedAt = start, .endedAt = end, .count = 3}));
         },
         "POST", "/history/diseases/7/pregnancy/logs", "",
         R"({"kind":"kick","started_at":"2025-03-01T09:30:00.000Z",)"
         R"("ended_at":"2025-03-01T09:42:30.250Z","count":3})",
         R"({"id":6,"started_at":"2025-03-01T09:30:00Z"})"},
        {"delete", [] { return PregnancyApi::deleteLog(7, 42); }, "DELETE",
         "/history/diseases/7/pregnancy/logs/42", "", ""},
    });
}

TEST_F(PregnancyApiTest, AnAddedLogComesBackWithItsId) {
    // The id 91 exists only in the answer, which is read normally under status 201.
    answer("POST", u"/history/diseases/7/pregnancy/logs"_s,
           R"({"id":91,"kind":"contraction","started_at":"2025-03-01T09:00:00Z"})", 201);
    const PregnancyLog log = syncWait(PregnancyApi::addLog(
        7, u"contraction"_s,
        {.startedAt = utcMs(2025, 3, 1, 9, 0), .endedAt = utcMs(2025, 3, 1, 9, 1)}));
    EXPECT_EQ(log.id, 91);
}

TEST_F(PregnancyApiTest, AnEmptyOverviewHasNothing) {
    // An answer without a body yields an empty overview instead of a failure.
    answer("GET", u"/history/diseases/7/pregnancy"_s, nullptr);
    const PregnancyOverview empty = syncWait(PregnancyApi::overview(7));
    EXPECT_FALSE(empty.info);
    EXPECT_TRUE(empty.milestonesDone.isEmpty());
    EXPECT_TRUE(empty.kicks.empty());
    EXPECT_TRUE(empty.contractions.empty());
}

TEST(PregnancyModels, TheOverviewReadsItsMembers) {
    struct Case {
        const char* name;
        const char* json;
        // Expected ids by milestone key. Fractions are cut off, not rounded: 42.9 becomes 42.
        QHash<QString, qint64> done;
        bool info;
    } cases[] = {
        {"a null map", R"({"milestones_done":null})", {}, false},
        {"no map", R"({})", {}, false},
        {"a real id is truncated",
         R"({"milestones_done":{"scan_t1":42.9}})",
         {{u"scan_t1"_s, 42}},
         false},
        {"an info that is a text gives none", R"({"info":"week 3"})", {}, false},
        {"an info object",
         R"({"info":{"week":24,"day":2,"trimester":2,"due_date":"2027-04-10","days_left":117}})",
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PregnancyOverview o = overviewOf(c.json);
        EXPECT_EQ(o.milestonesDone, c.done);
        EXPECT_EQ(o.info.has_value(), c.info);
    }
    // week and due_date are enough for an info; day, trimester and days_left may be absent.
    EXPECT_EQ(overviewOf(R"({"info":{"week":24,"due_date":"2027-04-10"}})").info->week, 24);
}

TEST(PregnancyModels, ABadShapeFailsTheWholeOverview) {
    // An info text is ignored, but an info object without due_date fails, as does a kick without
    // started_at. Keep each literal valid JSON, because a parse error would satisfy
    // EXPECT_ANY_THROW too.
    for (const char* bad : {
             R"({"milestones_done":[1]})",
             R"({"milestones_done":{"nipt":"5"}})",
             R"({"kicks":{"id":1}})",
             R"({"kicks":[{"id":1}]})",
             R"({"contractions":[{"id":1,"started_at":"soon"}]})",
             R"({"info":{"week":3}})",
         })
        EXPECT_ANY_THROW(overviewOf(bad)) << bad;
}

TEST(PregnancyModels, ListsSkipWhatIsNoObject) {
    const PregnancyOverview o =
        overviewOf(R"({"kicks":[3,"x",{"id":1,"started_at":"2025-03-01T09:00:00"}]})");
    // The number 3 and the text "x" are skipped, leaving one kick. ASSERT stops the test before
    // kicks[0] is read from an empty list.
    ASSERT_EQ(o.kicks.size(), 1u);
    EXPECT_EQ(o.kicks[0].startedAt, utcMs(2025, 3, 1, 9, 0));
    // A time without a designator is read as UTC and then held in local time, so the instant
    // matches 09:00 UTC although the spec is local.
    EXPECT_EQ(o.kicks[0].startedAt.timeSpec(), Qt::LocalTime);
}

TEST(PregnancyModels, LogTimesKeepTheirZone) {
    struct Case {
        const char* text;
        // An offset is applied: 09:00+02:00 is 07:00 UTC and 09:00-05:00 is 14:00 UTC. The
        // fraction .750 is dropped, so that row expects the full second.
        QDateTime instant;
    } cases[] = {
        {"2025-03-01T09:00:00+02:00", utcMs(2025, 3, 1, 7, 0)},
        {"2025-03-01T09:00:00-05:00", utcMs(2025, 3, 1, 14, 0)},
        {"2025-03-01T09:00:00.750", utcMs(2025, 3, 1, 9, 0)},
        {"2025-03-01T09:00:00Z", utcMs(2025, 3, 1, 9, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string json = std::string(R"({"id":1,"started_at":")") + c.text + R"("})";
        EXPECT_EQ(logOf(json.c_str()).startedAt, c.instant);
    }
}

TEST(PregnancyModels, ALogHasADurationOnlyWithAnEnd) {
    const PregnancyLog open = logOf(R"({"id":1.8,"started_at":"2025-03-01T09:00:00Z"})");
    EXPECT_EQ(open.id, 1);
    EXPECT_FALSE(open.durationSeconds());
    const PregnancyLog closed = logOf(
        R"({"id":2,"started_at":"2025-03-01T09:00:00Z","ended_at":"2025-03-01T09:01:05Z","count":4.7})");
    // From 09:00:00 to 09:01:05 makes 65 seconds. Like the id 1.8 above, the count 4.7 loses its
    // fraction.
    EXPECT_EQ(closed.durationSeconds(), 65);
    EXPECT_EQ(closed.count, 4);
}

TEST(PregnancyModels, CopyWithReplacesOnlyTheMap) {
    const PregnancyOverview o = overviewOf(
        R"({"milestones_done":{"gbs":1},"kicks":[{"id":3,"started_at":"2025-03-01T09:00:00Z"}]})");
    const PregnancyOverview copy = o.copyWith({{u"nipt"_s, 9}});
    // The new map replaces the old one and is not merged, so gbs is gone. The outer parentheses
    // keep the macro from splitting its argument at the commas.
    EXPECT_EQ(copy.milestonesDone, (QHash<QString, qint64>{{u"nipt"_s, 9}}));
    ASSERT_EQ(copy.kicks.size(), 1u);
    EXPECT_EQ(copy.kicks[0].id, 3);
}
