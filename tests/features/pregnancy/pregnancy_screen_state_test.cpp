/*
 * Drives the state behind the pregnancy screen against a test server, with a manual clock that
 * starts on 10 January 2025. A test sets the server's answer, opens the screen on a condition,
 * acts on it and waits for a property or a signal, since answers arrive through the event loop.
 * Progress can come from the condition's own dates or from the server's overview. The tests follow
 * both, and then the actions that write: ticking milestones, adding calendar events and saving the
 * start date.
 */
#include "features/pregnancy/pregnancy_screen_state.h"

#include "services/app_server_fixture.h"
#include "services/pregnancy_api.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// The 7 in both paths is the id that pregnancy() gives its condition, so they have to change
// together.
constexpr const char* kOverview = "/history/diseases/7/pregnancy";
constexpr const char* kLogs = "/history/diseases/7/pregnancy/logs";

// Due 8 October 2025: the last period on 1 January, week 2 on 10 January.
ConditionEntry pregnancy() {
    ConditionEntry e;
    e.id = 7;
    e.name = u"Sarcină"_s;
    e.kind = u"pregnancy"_s;
    e.dueDate = QDateTime(QDate(2025, 10, 8), QTime(0, 0));
    return e;
}

class PregnancyScreenStateTest : public zivazivu::testing::AppServerTest {
protected:
    PregnancyScreenStateTest() { clock.install(); }

    // The answer has to be in place before open(), which asks for the overview. loaded() must also
    // come true after an answer that cannot be used, as the test of a failed first load opens the
    // screen this way too.
    void openOn(ConditionEntry entry, const char* overview) {
        answer("GET", QLatin1String(kOverview), overview);
        screen.open(QVariant::fromValue(std::move(entry)));
        QTRY_VERIFY(screen.loaded());
    }

    // An unknown key gives an empty map, in which "done" reads as false just as for a milestone
    // that is not ticked.
    QVariantMap milestone(const QString& key) const {
        for (const QVariant& row : screen.milestones())
            if (row.toMap().value(u"key"_s) == key)
                return row.toMap();
        return {};
    }

    // The clock is declared before the screen and so is destroyed after it. Three in the afternoon
    // matters to the calendar test, where ten o'clock has to be past already.
    zivazivu::testing::ManualClock clock{QDateTime(QDate(2025, 1, 10), QTime(15, 0))};
    PregnancyScreenState screen;
};

} // namespace

TEST_F(PregnancyScreenStateTest, TheProgressComesFromTheConditionsDatesWithoutAServerBlock) {
    openOn(pregnancy(), "{}");
    EXPECT_TRUE(screen.hasInfo());
    // 10 January is 9 days after the last period: one full week has passed and the second is
    // running.
    EXPECT_EQ(screen.currentWeek(), 2);
    EXPECT_EQ(screen.week(), 2);
    EXPECT_EQ(screen.weekView().value(u"number"_s), 2);
}

TEST_F(PregnancyScreenStateTest, ChoosingAnotherWeekAndBackToToday) {
    openOn(pregnancy(), "{}");
    screen.select(24);
    EXPECT_EQ(screen.week(), 24);
    EXPECT_EQ(screen.weekView().value(u"number"_s), 24);
    // Choosing a week changes only what is shown; the week the pregnancy has reached stays the
    // same.
    EXPECT_EQ(screen.currentWeek(), 2);
    screen.select(2);
    EXPECT_EQ(screen.week(), 2);
    screen.select(30);
    screen.backToToday();
    EXPECT_EQ(screen.week(), 2);
}

TEST_F(PregnancyScreenStateTest, AServerWeekBeyondTheGuideShowsItsLastWeek) {
    // The server's week wins over the condition's dates, which would give week 2. The guide ends
    // at 42, so its last week is shown, and no milestone is current because the latest window
    // closes with week 42.
    openOn(pregnancy(), R"({"info":{"week":45,"day":1,"trimester":3,"due_date":"2025-10-08"}})");
    EXPECT_EQ(screen.currentWeek(), 45);
    EXPECT_EQ(screen.weekView().value(u"number"_s), 42);
    for (const QVariant& row : screen.milestones())
        EXPECT_NE(row.toMap().value(u"status"_s), u"now"_s)
            << row.toMap().value(u"key"_s).toString().toStdString();
}

TEST_F(PregnancyScreenStateTest, WithoutDatesThereIsNoProgress) {
    ConditionEntry bare = pregnancy();
    bare.dueDate.reset();
    openOn(bare, "{}");
    EXPECT_FALSE(screen.hasInfo());
    // Week 1 is only a fallback to have something to show, so hasInfo() is what tells whether
    // there is real progress. The warnings do not depend on dates and are still listed.
    EXPECT_EQ(screen.currentWeek(), 1);
    EXPECT_FALSE(screen.hero().isValid());
    EXPECT_EQ(screen.warnings().size(), 7);
}

TEST_F(PregnancyScreenStateTest, TickingPostsAndUntickingDeletesThatLog) {
    openOn(pregnancy(), "{}");
    // The spy is made after the screen has opened, so it counts only the signals of the two ticks.
    QSignalSpy changed(&screen, &PregnancyScreenState::pregnancyChanged);
    answer("POST", QLatin1String(kLogs), R"({"id":55,"started_at":"2025-02-20T13:00:00Z"})", 201);
    screen.toggleMilestone(u"booking"_s);
    QTRY_VERIFY(milestone(u"booking"_s).value(u"done"_s).toBool());
    expectSent(last(), "POST", kLogs, "", R"({"kind":"milestone","key":"booking"})");
    EXPECT_EQ(changed.count(), 1);

    // The id 55 came with the answer to the POST. The screen has to remember it, because unticking
    // deletes that one log by its id.
    answer("DELETE", u"/history/diseases/7/pregnancy/logs/55"_s, nullptr, 204);
    screen.toggleMilestone(u"booking"_s);
    QTRY_VERIFY(!milestone(u"booking"_s).value(u"done"_s).toBool());
    EXPECT_EQ(last().method, "DELETE");
    EXPECT_EQ(last().path, u"/history/diseases/7/pregnancy/logs/55"_s);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(PregnancyScreenStateTest, ADoubleTapPostsOneLog) {
    openOn(pregnancy(), "{}");
    answer("POST", QLatin1String(kLogs), R"({"id":56,"started_at":"2025-02-20T13:00:00Z"})", 201);
    QSignalSpy changed(&screen, &PregnancyScreenState::pregnancyChanged);
    screen.toggleMilestone(u"nipt"_s);
    // The second tap comes before the first POST is answered. It must be ignored: it may neither
    // post again nor delete the log once that arrives.
    screen.toggleMilestone(u"nipt"_s);
    QVERIFY(changed.wait());
    EXPECT_TRUE(milestone(u"nipt"_s).value(u"done"_s).toBool());
    EXPECT_EQ(server.requestsTo("POST", QLatin1String(kLogs)).size(), 1u);
    EXPECT_TRUE(server.requestsTo("DELETE", u"/history/diseases/7/pregnancy/logs/56"_s).empty());
}

TEST_F(PregnancyScreenStateTest, AFailedTickChangesNothingButStillTellsTheOpener) {
    openOn(pregnancy(), "{}");
    answer("POST", QLatin1String(kLogs), R"({"detail":"down"})", 503);
    QSignalSpy changed(&screen, &PregnancyScreenState::pregnancyChanged);
    screen.toggleMilestone(u"gbs"_s);
    // The signal also follows a failed save, so a receiver cannot take it as proof that something
    // was stored.
    QVERIFY(changed.wait());
    EXPECT_FALSE(milestone(u"gbs"_s).value(u"done"_s).toBool());
}

TEST_F(PregnancyScreenStateTest, AMilestoneGoesInTheCalendarAtTenOnItsDay) {
    // The window of "booking" runs from 5 February to 11 March 2025.
    struct Case {
        const char* name;
        QDate today;
        const char* start; // 10:00 in Bucharest, in UTC
    } cases[] = {
        {"a window ahead: its first day", QDate(2025, 1, 10), "2025-02-05T08:00:00.000"},
        {"inside the window: tomorrow", QDate(2025, 2, 20), "2025-02-21T08:00:00.000"},
        {"its last day: that day, even past ten", QDate(2025, 3, 11), "2025-03-11T08:00:00.000"},
    };
    // The screen is opened once for all rows, and the same calendar answer serves each of them, as
    // the checks look only at what was sent.
    openOn(pregnancy(), "{}");
    answer("POST", u"/calendar/events"_s,
           R"({"id":1,"title":"x","start_time":"2025-02-21T08:00:00"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows are in date order because one clock is moved forward from each to the next. The
        // first row is the starting day, so it moves by zero seconds.
        clock.advance(std::chrono::seconds(clock.now().secsTo(QDateTime(c.today, QTime(15, 0)))));
        ASSERT_EQ(clock.now().toLocalTime().date(), c.today);
        // Requests pile up over the rows, so each row compares with the count before it.
        const std::size_t before = server.requestsTo("POST", u"/calendar/events"_s).size();
        screen.addToCalendar(u"booking"_s);
        EXPECT_TRUE(screen.busy());
        // This asks for another milestone while the first event is being added, and it is dropped,
        // not queued.
        screen.addToCalendar(u"labs_t1"_s);
        QTRY_VERIFY(!screen.busy());
        const auto sent = server.requestsTo("POST", u"/calendar/events"_s);
        ASSERT_EQ(sent.size(), before + 1) << "one event while one is being added";
        const QByteArray body = sent.back().body;
        // All three days fall in winter time, two hours ahead of UTC, so ten o'clock is sent as
        // 08:00. The closing quote is part of the match, so nothing, not even a zone mark, may
        // follow the milliseconds.
        EXPECT_TRUE(body.contains(QByteArray(R"("start_time":")") + c.start + '"'))
            << body.constData();
        EXPECT_TRUE(body.contains(R"("category":"appointment")"));
        EXPECT_TRUE(body.contains(R"("condition_ids":[7])"));
    }
}

TEST_F(PregnancyScreenStateTest, AFailedReloadKeepsTheLastGoodOverview) {
    openOn(pregnancy(), R"({"milestones_done":{"booking":3}})");
    ASSERT_TRUE(milestone(u"booking"_s).value(u"done"_s).toBool());
    // One answer has a list where an object belongs, the other a kick log with nothing but an id.
    // Either makes the whole reload fail, and the earlier overview with its ticked "booking"
    // stays.
    for (const char* bad : {R"({"milestones_done":[1]})", R"({"kicks":[{"id":1}]})"}) {
        SCOPED_TRACE(bad);
        answer("GET", QLatin1String(kOverview), bad);
        QSignalSpy changed(&screen, &PregnancyScreenState::changed);
        screen.load();
        QVERIFY(changed.wait());
        EXPECT_TRUE(milestone(u"booking"_s).value(u"done"_s).toBool());
    }
}

TEST_F(PregnancyScreenStateTest, AFailedFirstLoadShowsNothingDone) {
    // There is no earlier overview to keep here, so the screen falls back to an empty one.
    openOn(pregnancy(), R"({"milestones_done":"x"})");
    EXPECT_FALSE(milestone(u"booking"_s).value(u"done"_s).toBool());
    EXPECT_EQ(screen.kickLogs().size(), 0);
}

TEST_F(PregnancyScreenStateTest, SavingTheStartSendsOnlyThatDateAndReloads) {
    ConditionEntry bare = pregnancy();
    bare.dueDate.reset();
    openOn(bare, "{}");
    answer("PATCH", u"/history/diseases/7"_s,
           R"({"id":7,"name":"Sarcină","kind":"pregnancy","onset_date":"2025-01-01"})");
    // With false the date is sent as the onset date, not as the due date. The condition had no
    // dates before, so the progress checked below rests on the saved start.
    screen.saveStart(false, QDate(2025, 1, 1));
    QTRY_VERIFY(!screen.savingStart());
    const auto patches = server.requestsTo("PATCH", u"/history/diseases/7"_s);
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].body, R"({"onset_date":"2025-01-01"})");
    EXPECT_TRUE(screen.hasInfo());
    // One request came from opening the screen and one from the reload after the save.
    EXPECT_EQ(server.requestsTo("GET", QLatin1String(kOverview)).size(), 2u);
}

TEST_F(PregnancyScreenStateTest, AScreenClosedByTheNewsOfItsSavedStartAsksForNothingMore) {
    // This screen lives on the heap because the test deletes it while it is still at work. The
    // QPointer turns null at that moment and shows that it happened.
    auto* closing = new PregnancyScreenState;
    QPointer<PregnancyScreenState> watched(closing);
    answer("GET", QLatin1String(kOverview), "{}");
    closing->open(QVariant::fromValue(pregnancy()));
    QTRY_VERIFY(closing->loaded());
    answer("PATCH", u"/history/diseases/7"_s,
           R"({"id":7,"name":"Sarcină","kind":"pregnancy","onset_date":"2025-01-01"})");
    QObject context;
    // The slot runs directly within the signal, so the screen is gone when the emit returns.
    // Whatever comes after the emit must find that out before it touches the screen or reloads.
    QObject::connect(closing, &PregnancyScreenState::pregnancyChanged, &context,
                     [closing] { delete closing; });
    closing->saveStart(false, QDate(2025, 1, 1));
    QTRY_VERIFY(watched.isNull());
    // A request the freed screen would send goes out before this one.
    answer("GET", u"/history/diseases/8/pregnancy"_s, "{}");
    zivazivu::testing::syncWait(PregnancyApi::overview(8));
    // The single overview request is the one from opening. The request for condition 8 has another
    // path and is not counted.
    EXPECT_EQ(server.requestsTo("GET", QLatin1String(kOverview)).size(), 1u);
}
