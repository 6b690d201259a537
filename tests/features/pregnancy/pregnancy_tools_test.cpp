/*
 * Runs the kick counter and the contraction timer against a local test server and a manual clock
 * that starts at 10:00 on 1 March 2025. A session is built up by kicks or toggles while the test
 * moves the clock, then posted to the log path; the tests compare the request body and the history
 * rows. Replies arrive through the event loop, so the tests wait for the saving or failed state to
 * change before they read the rows.
 */
#include "features/pregnancy/contraction_timer_state.h"
#include "features/pregnancy/kick_counter_state.h"

#include "services/app_server_fixture.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr const char* kToolLogs = "/history/diseases/7/pregnancy/logs";
// The reply holds no end and no count, so a new row that shows them must take them from the
// session that was sent.
constexpr const char* kStored = R"({"id":60,"started_at":"2025-03-01T08:00:00Z"})";

QDateTime local(int h, int mi, int s = 0) {
    return QDateTime(QDate(2025, 3, 1), QTime(h, mi, s));
}

// An absent end or count leaves its key out of the map, which is how the tests build a log that
// was not finished.
QVariantMap logView(QDateTime started, std::optional<QDateTime> ended, std::optional<int> count) {
    QVariantMap view{{u"started"_s, started}};
    if (ended)
        view.insert(u"ended"_s, *ended);
    if (count)
        view.insert(u"count"_s, *count);
    return view;
}

class PregnancyToolsTest : public zivazivu::testing::AppServerTest {
protected:
    PregnancyToolsTest() { clock.install(); }

    zivazivu::testing::ManualClock clock{local(10, 0)};
};

} // namespace

TEST_F(PregnancyToolsTest, AKickSessionIsSavedWithItsTimesAndCount) {
    KickCounterState kicks;
    kicks.begin(7, {});
    EXPECT_FALSE(kicks.canSave());
    kicks.kick();
    clock.advance(5min);
    kicks.kick();
    kicks.kick();
    // The time runs from the first kick, five minutes earlier, not from begin().
    EXPECT_TRUE(kicks.countedLine().endsWith(u" · 05:00"_s)) << kicks.countedLine().toStdString();
    clock.advance(7min + 30s);
    // Three kicks of the ten that fill the bar.
    EXPECT_DOUBLE_EQ(kicks.progress(), 0.3);

    answer("POST", QLatin1String(kToolLogs), kStored, 201);
    kicks.save();
    // The reply is handled once the event loop runs, so the saving state can still be seen right
    // after the call.
    EXPECT_TRUE(kicks.saving());
    EXPECT_FALSE(kicks.canSave());
    kicks.kick(); // ignored while saving
    QTRY_VERIFY(!kicks.saving());
    // 10:00 local time is 08:00 UTC on this day. The end is the moment of saving, 5:00 + 7:30
    // after the first kick, and not the time of the last kick; the count leaves out the kick made
    // while saving.
    expectSent(last(), "POST", kToolLogs, "",
               R"({"kind":"kick","started_at":"2025-03-01T08:00:00.000Z",)"
               R"("ended_at":"2025-03-01T08:12:30.000Z","count":3})");
    EXPECT_EQ(kicks.count(), 0);
    EXPECT_DOUBLE_EQ(kicks.progress(), 0);
    ASSERT_EQ(kicks.items().size(), 1);
    EXPECT_EQ(kicks.items()[0].toMap().value(u"end"_s), u"12:30"_s);
}

// After a refused save the count stays and can be sent again, and no row is added to the history.
TEST_F(PregnancyToolsTest, AFailedKickSaveKeepsTheSession) {
    KickCounterState kicks;
    kicks.begin(7, {});
    kicks.kick();
    kicks.kick();
    answer("POST", QLatin1String(kToolLogs), "{}", 500);
    kicks.save();
    QTRY_VERIFY(!kicks.saving());
    EXPECT_EQ(kicks.count(), 2);
    EXPECT_TRUE(kicks.canSave());
    EXPECT_TRUE(kicks.items().isEmpty());
}

TEST_F(PregnancyToolsTest, TenKicksFillTheBarAndFifteenKeepItFull) {
    KickCounterState kicks;
    kicks.begin(7, {});
    for (int i = 0; i < 10; ++i)
        kicks.kick();
    EXPECT_DOUBLE_EQ(kicks.progress(), 1);
    for (int i = 0; i < 5; ++i)
        kicks.kick();
    EXPECT_DOUBLE_EQ(kicks.progress(), 1);
    kicks.close();
    EXPECT_EQ(kicks.count(), 0) << "closing drops the session";
}

TEST_F(PregnancyToolsTest, PastSessionsAreListedNewestFirst) {
    KickCounterState kicks;
    kicks.begin(7, {logView(local(8, 0), std::nullopt, std::nullopt),
                    logView(local(9, 0), local(9, 20), 10)});
    // The logs went in oldest first and come out reversed. The "end" column holds a length: 09:00
    // to 09:20 reads 20:00.
    const QVariantList items = kicks.items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toMap().value(u"end"_s), u"20:00"_s);
    EXPECT_EQ(items[1].toMap().value(u"end"_s), u"00:00"_s) << "no end counts as its start";
    EXPECT_TRUE(items[1].toMap().value(u"main"_s).toString().startsWith(u'0'));
}

TEST_F(PregnancyToolsTest, ContractionsShowTheirIntervals) {
    ContractionTimerState timer;
    timer.begin(7, {logView(local(9, 0), std::nullopt, std::nullopt)});
    EXPECT_TRUE(timer.items().isEmpty()) << "a contraction without an end is not listed";
    answer("POST", QLatin1String(kToolLogs), kStored, 201);
    for (const QTime start : {QTime(10, 0), QTime(10, 6), QTime(10, 11)}) {
        // Moves the clock to the next start, counting from where the last contraction left it:
        // from 10:00:55 to 10:06 is 305 seconds, and for the first start it is 0.
        clock.advance(
            std::chrono::seconds(clock.now().secsTo(local(start.hour(), start.minute()))));
        timer.toggle();
        EXPECT_TRUE(timer.running());
        clock.advance(55s);
        EXPECT_EQ(timer.elapsed(), u"00:55"_s);
        timer.toggle();
        // Saved before the clock moves on past the request's time-out.
        QTRY_VERIFY(!timer.items().value(0).toMap().value(u"saving"_s).toBool());
    }
    EXPECT_EQ(server.requestsTo("POST", QLatin1String(kToolLogs)).size(), 3u);
    const QVariantList items = timer.items();
    ASSERT_EQ(items.size(), 3);
    // Intervals run from start to start, newest row first: 10:06 to 10:11 is 05:00 and 10:00 to
    // 10:06 is 06:00. The oldest row shows a dash, since the unfinished log of 09:00 does not
    // count as a predecessor.
    EXPECT_EQ(items[0].toMap().value(u"end"_s), u"05:00"_s);
    EXPECT_EQ(items[1].toMap().value(u"end"_s), u"06:00"_s);
    EXPECT_EQ(items[2].toMap().value(u"end"_s), u"—"_s);
    EXPECT_EQ(items[0].toMap().value(u"main"_s), u"00:55"_s);
}

TEST_F(PregnancyToolsTest, AContractionThatFailedToSaveSaysSoUntilARetrySucceeds) {
    ContractionTimerState timer;
    timer.begin(7, {});
    answer("POST", QLatin1String(kToolLogs), "{}", 503);
    timer.toggle();
    clock.advance(64min + 10s);
    timer.toggle();
    QTRY_VERIFY(timer.items().value(0).toMap().value(u"failed"_s).toBool());
    // Minutes run on past 60 and are not turned into hours.
    EXPECT_EQ(timer.items()[0].toMap().value(u"main"_s), u"64:10"_s);

    answer("POST", QLatin1String(kToolLogs), kStored, 201);
    timer.retry(0);
    QTRY_COMPARE(server.requestsTo("POST", QLatin1String(kToolLogs)).size(), 2u);
    QTRY_VERIFY(!timer.items()[0].toMap().value(u"failed"_s).toBool());
    // The retry repeats the first body, so the contraction keeps its original times however late
    // it is sent.
    EXPECT_EQ(server.requestsTo("POST", QLatin1String(kToolLogs)).back().body,
              server.requestsTo("POST", QLatin1String(kToolLogs)).front().body);
}
