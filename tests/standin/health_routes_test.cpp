/*
 * Checks the app server's health data: device status, aggregates, activity, sleep and single
 * records. Most tests read the seeded demo data through list() and check its content along with
 * the filters for metric, period, kind, limit and time window. Where they can, they take the
 * newest entry or a count from a first answer and build the next request or the expected result
 * from it. Only the last test adds a record, and it deletes it again.
 */
#include "standin_fixture.h"

#include "support/fake_deployment.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <set>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

// The constructor only signs in. The profile stays as the fixture sets it until a test chooses
// another person.
class HealthRoutesTest : public StandinTest {
protected:
    HealthRoutesTest() {
        authorization =
            "Bearer " + FakeDeployment::idToken("u-ana", "demo@zivazivu.test").toLatin1();
    }

    // as_array() throws if the server answers with an error object, so a refused request ends the
    // test and does not pass for an empty list. The array is returned by value because the answer
    // it comes from is gone after this line.
    json::array list(const QString& pathAndQuery) {
        return call(standin.app(), "GET", pathAndQuery).json().as_array();
    }
};

TEST_F(HealthRoutesTest, TheAccountHolderHasAWatchAndHerDaughterNone) {
    const json::value ana =
        call(standin.app(), "GET", QStringLiteral("/devices/health/status")).json();
    EXPECT_EQ(ana.at("connected"), true);
    profile = "102";
    const json::value ioana =
        call(standin.app(), "GET", QStringLiteral("/devices/health/status")).json();
    EXPECT_EQ(ioana.at("connected"), false);
    // A person without a device gets an empty array here, not an error.
    EXPECT_TRUE(list(QStringLiteral("/health/aggregates?metric=heart_rate&period=4h")).empty());
}

TEST_F(HealthRoutesTest, AggregatesAnswerTheirMetricBucketAndWindowOnly) {
    const json::array month = list(QStringLiteral("/health/aggregates?metric=spo2&period=4h"));
    ASSERT_FALSE(month.empty());
    int dips = 0;
    for (const json::value& bucket : month) {
        EXPECT_EQ(bucket.at("metric"), "spo2");
        EXPECT_EQ(bucket.at("period"), "4h");
        // The comparison adds 1 for each bucket whose lowest value is under 92. The seeded month
        // must hold exactly one.
        dips += bucket.at("min").to_number<double>() < 92;
    }
    EXPECT_EQ(dips, 1);
    // %2C is a comma and %3A a colon, so this asks for two metrics in one request within a window
    // given in UTC.
    const json::array lastDay =
        list(QStringLiteral("/health/aggregates?metric=spo2%2Cheart_rate&period=4h"
                            "&from=2025-03-29T00%3A00%3A00.000Z&to=2025-03-30T00%3A59%3A59.000Z"));
    ASSERT_FALSE(lastDay.empty());
    // Timestamps of the form year-month-dayThour:minute:second sort as text in the order of time,
    // so comparing strings is enough.
    for (const json::value& bucket : lastDay)
        EXPECT_GE(json::value_to<std::string>(bucket.at("period_start")),
                  std::string("2025-03-29T00:00:00"));
    // An empty metric matches nothing; it does not mean every metric.
    EXPECT_TRUE(list(QStringLiteral("/health/aggregates?metric=&period=day")).empty());
}

TEST_F(HealthRoutesTest, ActivityListsTheDaysMeetingTheAskedLocalWindow) {
    const json::array all = list(QStringLiteral("/activity?limit=400&offset=0"));
    ASSERT_GT(all.size(), 300u);
    const auto dateOf = [](const json::value& entry) {
        return QDate::fromString(
            QString::fromStdString(json::value_to<std::string>(entry.at("date"))), Qt::ISODate);
    };
    // The list comes newest first, so its front gives the last day. Going back two days makes a
    // window of three days, both ends included.
    const QDate newest = dateOf(all.front());
    const QDate first = newest.addDays(-2);
    // The expected count is taken from the full list, so it follows the seed. The newest day
    // counts although the window ends at its noon, because an entry belongs to a whole day and the
    // window only has to meet it.
    std::size_t expected = 0;
    for (const json::value& entry : all)
        expected += dateOf(entry) >= first && dateOf(entry) <= newest;
    // From the first day's midnight to the newest day's noon, with no zone.
    const json::array window = list(QStringLiteral("/activity?limit=400&offset=0&tz=EET&from=") +
                                    first.toString(Qt::ISODate) + QStringLiteral("T00%3A00%3A00") +
                                    QStringLiteral("&to=") + newest.toString(Qt::ISODate) +
                                    QStringLiteral("T12%3A00%3A00"));
    EXPECT_EQ(window.size(), expected);
    // More than three entries in three days means that at least one day has two, so the check
    // covers days with several entries.
    EXPECT_GT(expected, 3u) << "the seed's days of a manual and a device entry lie in it";
    for (const json::value& entry : window) {
        EXPECT_GE(dateOf(entry), first);
        EXPECT_LE(dateOf(entry), newest);
    }
}

TEST_F(HealthRoutesTest, TheMonthHoldsDayTotalsAndThreeKindsOfWorkout) {
    const json::array workouts = list(QStringLiteral("/health/records?kind=workout&limit=200"));
    ASSERT_GE(workouts.size(), 10u);
    std::set<std::string> types;
    for (const json::value& workout : workouts) {
        const json::object& data = workout.at("data").as_object();
        types.insert(json::value_to<std::string>(data.at("type")));
        EXPECT_TRUE(data.contains("calories"));
        // Both sides are booleans: a run must have a distance, and a workout of another type must
        // not have one.
        EXPECT_EQ(data.contains("distance_m"), data.at("type") == "RUNNING");
    }
    // Comparing whole sets also fails on an unexpected fourth type.
    EXPECT_EQ(types,
              (std::set<std::string>{"HIGH_INTENSITY_INTERVAL_TRAINING", "KICKBOXING", "RUNNING"}));
    const json::array energy =
        list(QStringLiteral("/health/aggregates?metric=active_energy&period=day"));
    ASSERT_FALSE(energy.empty());
    for (const json::value& bucket : energy)
        EXPECT_GT(bucket.at("sum").to_number<double>(), 0);
}

TEST_F(HealthRoutesTest, TheMonthHasSessionsFromTheWatchAndByHandThatEnd) {
    const json::array sessions = list(QStringLiteral("/health/records?kind=mindfulness&limit=200"));
    std::set<std::string> sources;
    for (const json::value& session : sessions) {
        sources.insert(json::value_to<std::string>(session.at("source")));
        // Both times are compared as text, and a session must end after it starts.
        EXPECT_GT(json::value_to<std::string>(session.at("end_at")),
                  json::value_to<std::string>(session.at("start_at")));
    }
    EXPECT_EQ(sources, (std::set<std::string>{"apple_watch", "manual"}));
}

TEST_F(HealthRoutesTest, SleepListsTheNightsMeetingTheWindowInTheZoneNamedByTz) {
    const json::array all = list(QStringLiteral("/sleep?limit=400&offset=0"));
    ASSERT_GT(all.size(), 300u);
    // Parsing text without a zone gives the machine's local time. setTimeSpec() then relabels the
    // same clock reading as UTC without shifting it, so the result does not depend on where the
    // test runs.
    const auto utcOf = [](const json::value& entry, const char* key) {
        QDateTime at = QDateTime::fromString(
            QString::fromStdString(json::value_to<std::string>(entry.at(key))), Qt::ISODate);
        at.setTimeSpec(Qt::UTC);
        return at;
    };
    const QDateTime newestEnd = utcOf(all.front(), "end_at");
    const QTimeZone tokyo("Asia/Tokyo");
    // Wall times of Tokyo around the newest night's end, with no zone.
    const auto window = [&](int fromMinutes, const char* tz) {
        // The same instant is written as a Tokyo clock time. If the night ends at 22:00 UTC, that
        // is 07:00 in Tokyo, and fromMinutes = -1 gives a window from 06:59 to 06:59 the next day.
        const QDateTime from = newestEnd.toTimeZone(tokyo).addSecs(fromMinutes * 60);
        const QString wall = from.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        const QString to = from.addDays(1).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        return list(QStringLiteral("/sleep?limit=400&offset=0&tz=") + QString::fromLatin1(tz) +
                    QStringLiteral("&from=") + wall + QStringLiteral("&to=") + to);
    };
    // A window that opens one minute before the night ends still meets that night and no other.
    // One that opens a minute after the end, as below, meets none, since no later night exists.
    const json::array before = window(-1, "JST");
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before.front(), all.front());
    EXPECT_TRUE(window(1, "JST").empty());
    // Read as UTC, the same wall times lie nine hours later: no night meets them.
    EXPECT_TRUE(window(-1, "UTC").empty());
}

TEST_F(HealthRoutesTest, TheLastWeekOfSleepHasShortNightsAndStagesInSeveralSpellings) {
    // The limit keeps the newest eight nights, and the exact counts below hold for these only.
    const json::array all = list(QStringLiteral("/sleep?limit=8&offset=0"));
    ASSERT_EQ(all.size(), 8u);
    int shortNights = 0;
    int unreadable = 0;
    QString spellings;
    for (const json::value& entry : all) {
        // A night under 360 minutes, which is six hours, counts as short.
        shortNights += entry.at("duration_min").to_number<qint64>() < 360;
        const json::value& stages = entry.at("stages_json");
        // The stages come as JSON text inside a string, not as a nested array, so they need a
        // parse of their own.
        ASSERT_TRUE(stages.is_string());
        const std::string text = json::value_to<std::string>(stages);
        boost::system::error_code failure;
        // The overload with an error code reports bad text without throwing. One of the seeded
        // nights is unreadable on purpose, and the loop has to get past it.
        const json::value parsed = json::parse(text, failure);
        unreadable += failure ? 1 : 0;
        // The raw text is collected even when it does not parse, so the spellings are searched
        // across the eight nights together.
        spellings += QString::fromStdString(text);
    }
    EXPECT_EQ(shortNights, 2);
    EXPECT_EQ(unreadable, 1);
    for (const char* name : {"Core", "DEEP", "sleep_deep", "rem", "inBed"})
        EXPECT_TRUE(spellings.contains(QLatin1String(name))) << name;
}

TEST_F(HealthRoutesTest, RecordsAreNewestFirstAndAddedOnesCanBeDeleted) {
    const json::array ecgs = list(QStringLiteral("/health/records?kind=ecg&limit=200"));
    // Exactly two recordings are expected, which the newest-first check below needs for its two
    // indexes.
    ASSERT_EQ(ecgs.size(), 2u);
    EXPECT_GT(json::value_to<std::string>(ecgs[0].at("start_at")),
              json::value_to<std::string>(ecgs[1].at("start_at")));
    EXPECT_EQ(list(QStringLiteral("/health/records?limit=3")).size(), 3u);

    const QString sessions = QStringLiteral("/health/records?kind=mindfulness&limit=200");
    // The count before the change is kept, so the checks below do not depend on how many sessions
    // the seed holds.
    const std::size_t seeded = list(sessions).size();
    const auto added = call(standin.app(), "POST", QStringLiteral("/health/records"),
                            R"({"kind":"mindfulness","start_at":"2025-03-30T00:30:00.000Z",)"
                            R"("value":10,"unit":"min","tz_offset_min":180})");
    ASSERT_EQ(added.status, 201);
    const json::object stored = added.json().as_object();
    // The time is stored without its milliseconds and Z. It stays at 00:30, so the offset of 180
    // minutes sent along does not shift it.
    EXPECT_EQ(stored.at("start_at"), "2025-03-30T00:30:00");
    // The request names no source, and the server fills in "manual".
    EXPECT_EQ(stored.at("source"), "manual");
    const QString path =
        QStringLiteral("/health/records/") + QString::number(stored.at("id").to_number<qint64>());
    // The list is read again after each step: one more after the POST, and back to the first count
    // after the DELETE.
    EXPECT_EQ(list(sessions).size(), seeded + 1);
    EXPECT_EQ(call(standin.app(), "DELETE", path).status, 204);
    EXPECT_EQ(list(sessions).size(), seeded);
    // A record with only a value, without a kind or a start, is refused.
    EXPECT_EQ(
        call(standin.app(), "POST", QStringLiteral("/health/records"), R"({"value":1})").status,
        422);
}

} // namespace
