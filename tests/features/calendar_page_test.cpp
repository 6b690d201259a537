/*
 * Drives the calendar page's state against a fake server, with the clock held at noon on 1 October
 * 2025 in Bucharest. The fixture sets the time zone, the clock and the standing replies; a test
 * then builds a page, starts a load, runs the event loop until loading() falls, and compares the
 * entries' identity keys or the requests recorded. Replies that differ from the standing ones must
 * be set or queued before the load that should meet them. The last test stands apart: it checks
 * the sync screen on a preferences store that fails.
 */
#include "features/calendar/calendar_page_state.h"
#include "features/calendar/calendar_sync_screen_state.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "state/failing_preferences_store.h"
#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Replies arrive through the Qt event loop, so a plain sleep would never see them. qWaitFor() runs
// the loop and returns as soon as done() holds, or false after five seconds.
bool waitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 5000);
}

// Wednesday 1 October 2025, 12:00 in Bucharest.
const QDateTime kNow(QDate(2025, 10, 1), QTime(9, 0), Qt::UTC);

// The members at the end are built before the constructor body runs, zone ahead of clock, so
// Bucharest time is in force when the clock is installed.
class CalendarPage : public AppServerTest {
protected:
    CalendarPage() {
        clock.install();
        server.setReply("GET", u"/symptoms/"_s, jsonReply(200, kSymptoms));
        server.setReply("GET", u"/moods"_s, jsonReply(200, kMoods));
        server.setReply("GET", u"/calendar/events"_s, jsonReply(200, kEvents));
    }

    // The weigh-ins given, and one blood pressure on 1 October.
    void answerReadings(const char* weighIns) {
        server.setReply("GET", u"/bmi"_s, jsonReply(200, weighIns));
        server.setReply(
            "GET", u"/vitals/"_s,
            jsonReply(
                200,
                R"([{"id":7,"bp_sys":120,"bp_dia":80,"measured_at":"2025-10-01T06:00:00Z"}])"));
    }

    // The wait ends at once if loading() is false, so it relies on load() raising it before
    // returning. A failed assertion leaves only this helper; a caller that must stop too wraps the
    // call in ASSERT_NO_FATAL_FAILURE.
    void loadAndWait(CalendarPageState& page) {
        page.load();
        ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
    }

    // Method and path without the query, in the order the server recorded them.
    QStringList pathsSent() const {
        QStringList paths;
        for (const RecordedRequest& r : server.requests())
            paths << QString::fromUtf8(r.method + ' ' + r.rawPath);
        return paths;
    }

    // The keys keep the order of the entries, so comparing them checks the sorting too. They also
    // name the source: mood-51 is a mirrored mood, ev-31 an event of the server.
    QStringList keysOf(const Entries& entries) const {
        QStringList keys;
        for (const auto& e : entries)
            keys << identityKey(e);
        return keys;
    }

    // Times without an offset are read as UTC, so 07:00 is 10:00 in Bucharest here. Event 32 comes
    // from the platform, which decides whether it may be deleted; event 33, on Monday 6 October,
    // lies past the week first shown.
    static constexpr const char* kEvents =
        R"([{"id":31,"user_id":1,"created_at":"2025-01-01T00:00:00","updated_at":"2025-01-01T00:00:00","title":"Control","category":"appointment","start_time":"2025-10-02T07:00:00",)"
        R"("end_time":null},)"
        R"({"id":32,"user_id":1,"created_at":"2025-01-01T00:00:00","updated_at":"2025-01-01T00:00:00","title":"Ecografie","category":"appointment","source":"platform",)"
        R"("start_time":"2025-10-03T07:00:00"},)"
        R"({"id":33,"user_id":1,"created_at":"2025-01-01T00:00:00","updated_at":"2025-01-01T00:00:00","title":"Pastila","category":"medication","start_time":"2025-10-06T07:00:00"}])";
    // Symptom 42 has the source calendar_event, so it gets no entry of its own, yet the page still
    // holds it as a note.
    static constexpr const char* kSymptoms =
        R"([{"id":41,"name":"Durere de cap","severity":5,"created_at":"2025-10-01T06:00:00"},)"
        R"({"id":42,"name":"Tuse","source":"calendar_event","created_at":"2025-10-01T07:00:00"}])";
    // Mood 51 is at 20:00 on 30 September, inside the week but before October. Mood 52 turns from
    // Sunday 21:00 UTC into Monday midnight, outside the week but inside October.
    static constexpr const char* kMoods =
        R"([{"id":51,"mood":"calm","tags":["int:4"],"created_at":"2025-09-30T17:00:00"},)"
        R"({"id":52,"mood":"bine","tags":[],"created_at":"2025-10-05T21:00:00"}])";

    ScopedTimeZone zone{"Europe/Bucharest"};
    ManualClock clock{kNow};
};

} // namespace

TEST_F(CalendarPage, OpensOnTheWeekAndMonthOfTodayAndAsksForTheAccountsEvents) {
    CalendarPageState page;
    EXPECT_EQ(page.weekStart(), QDate(2025, 9, 29));
    EXPECT_EQ(page.currentMonth(), QDate(2025, 10, 1));
    loadAndWait(page);
    int eventRequests = 0;
    for (const RecordedRequest& r : server.requests()) {
        if (r.rawPath != "/calendar/events")
            continue;
        ++eventRequests;
        EXPECT_TRUE(r.rawQuery.endsWith("&scope=account")) << r.rawQuery.toStdString();
    }
    // One load asks for events twice, once for the week and once for the month.
    EXPECT_EQ(eventRequests, 2);
    // The server windows its own list; the mirrors are placed here: the
    // mood of Monday 6 October at 00:00 is next week's, and the month's.
    EXPECT_EQ(keysOf(page.weekEvents()),
              (QStringList{u"mood-51"_s, u"symptom-41"_s, u"ev-31"_s, u"ev-32"_s, u"ev-33"_s}));
    // Mood 51 drops out and mood 52 comes in, ahead of event 33 because midnight precedes 10:00 on
    // the same Monday.
    EXPECT_EQ(keysOf(page.monthEvents()),
              (QStringList{u"symptom-41"_s, u"ev-31"_s, u"ev-32"_s, u"mood-52"_s, u"ev-33"_s}));
}

// The month inside the sentence keeps the capital its language writes.
TEST_F(CalendarPage, TheMonthsCountNamesTheMonthAsItsLanguageWritesIt) {
    CalendarPageState page;
    loadAndWait(page);
    const struct {
        const char* language;
        const char* summary;
    } cases[] = {
        {"en", "5 events in October"},     {"de", "5 Ereignisse im Oktober"},
        {"tr", "Ekim ayında 5 etkinlik"},  {"el", "Οκτώβριος: 5 συμβάντα"},
        {"fr", "5 événements en octobre"}, {"ru", "5 событий за октябрь"},
    };
    // The summary is composed when it is asked for, so a change of locale shows without another
    // load.
    for (const auto& c : cases) {
        CurrentLocale::set(QString::fromLatin1(c.language), QString());
        EXPECT_EQ(page.monthSummary(), QString::fromUtf8(c.summary)) << c.language;
    }
    // The locale is set through a static call and outlives the page, so Romanian is put back for
    // the tests that follow in this process.
    CurrentLocale::set(u"ro"_s, u"RO"_s);
}

// The week goes from 29 September to 6 October, then back twice to 22 September, where the shown
// month turns to September. Changing the month leaves the week alone, whereas choosing a day moves
// both.
TEST_F(CalendarPage, NavigationKeepsMondaysAndTheShownMonthFollowsTheWeek) {
    CalendarPageState page;
    page.nextWeek();
    EXPECT_EQ(page.weekStart(), QDate(2025, 10, 6));
    EXPECT_EQ(page.currentMonth(), QDate(2025, 10, 1));
    page.previousWeek();
    page.previousWeek();
    EXPECT_EQ(page.weekStart(), QDate(2025, 9, 22));
    EXPECT_EQ(page.currentMonth(), QDate(2025, 9, 1));
    page.nextMonth();
    EXPECT_EQ(page.weekStart(), QDate(2025, 9, 22));
    page.selectDay(u"2025-10-26"_s);
    EXPECT_EQ(page.weekStart(), QDate(2025, 10, 20));
    EXPECT_EQ(page.currentMonth(), QDate(2025, 10, 1));
    const QVariantList days = page.weekDays();
    ASSERT_EQ(days.size(), 7);
    QStringList titles;
    for (const QVariant& day : days)
        titles << day.toMap().value(u"title"_s).toString();
    // removeDuplicates() returns how many it took out, so zero means that the seven titles differ.
    EXPECT_EQ(titles.removeDuplicates(), 0);
    // Moving about starts loads; they are left to finish while the page and the server still
    // exist.
    ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
}

// Setting a filter starts the load by itself, so load() is not called. Moods need only their own
// list, weight costs no request, and symptoms take the two event requests as well as the symptom
// list.
TEST_F(CalendarPage, FiltersOfMirrorKindsAskOnlyWhatHoldsThem) {
    struct Case {
        EventCategory filter;
        QStringList sent;
        QStringList week;
    } cases[] = {
        {EventCategory::mood, {u"GET /moods"_s}, {u"mood-51"_s}},
        {EventCategory::weight, {}, {}},
        {EventCategory::symptom,
         {u"GET /calendar/events"_s, u"GET /calendar/events"_s, u"GET /symptoms/"_s},
         {u"symptom-41"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EventCategories::wireName(c.filter).toStdString());
        CalendarPageState page;
        server.reset();
        server.setReply("GET", u"/symptoms/"_s, jsonReply(200, kSymptoms));
        server.setReply("GET", u"/moods"_s, jsonReply(200, kMoods));
        server.setReply("GET", u"/calendar/events"_s, jsonReply(200, kEvents));
        page.setFilter(static_cast<int>(c.filter));
        ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
        QStringList sent = pathsSent();
        // The order in which the requests of one load arrive is not fixed, so they are sorted; the
        // expected lists are written in sorted order.
        sent.sort();
        EXPECT_EQ(sent, c.sent);
        // The fake answers every category; the filter keeps the others off.
        EXPECT_EQ(keysOf(page.filteredEvents()), c.week);
    }
}

// remove() asks through confirmationRequested and confirmRemove() sends the request. Both have to
// refuse ev-32, since the second can be called without the first.
TEST_F(CalendarPage, DeletesGoToTheOwnerOrAreRefusedWithoutARequest) {
    CalendarPageState page;
    loadAndWait(page);
    QSignalSpy confirmations(&page, &CalendarPageState::confirmationRequested);
    // The load above left its requests on record; without the reset the checks below would see
    // those instead of the deletes.
    server.reset();
    page.remove(u"ev-32"_s); // the clinic's
    page.confirmRemove(u"ev-32"_s);
    EXPECT_EQ(confirmations.size(), 0);
    EXPECT_TRUE(server.requests().empty());

    server.enqueueReply("DELETE", u"/symptoms/41"_s, FakeReply{204});
    page.remove(u"symptom-41"_s);
    ASSERT_EQ(confirmations.size(), 1);
    page.confirmRemove(u"symptom-41"_s);
    ASSERT_TRUE(waitUntil([&] { return !server.requests().empty(); }));
    // As the first request since the reset, it also shows that nothing was sent for ev-32 before
    // it.
    EXPECT_EQ(pathsSent().first(), u"DELETE /symptoms/41"_s);
    ASSERT_TRUE(waitUntil([&] { return page.refreshCounter() == 1; }));
}

TEST_F(CalendarPage, ASymptomEntryOpensTheViewerWithTheNotesHeld) {
    CalendarPageState page;
    loadAndWait(page);
    QSignalSpy viewer(&page, &CalendarPageState::symptomRequested);
    QSignalSpy notices(&page, &CalendarPageState::notice);
    page.open(u"symptom-41"_s);
    // No event loop runs between open() and this line, so the signal must be sent during the call
    // itself.
    ASSERT_EQ(viewer.size(), 1);
    EXPECT_EQ(notices.size(), 0);
    EXPECT_EQ(viewer[0][0].value<SymptomEntry>().name, u"Durere de cap"_s);
    QStringList held;
    // The second argument carries the notes the page holds, Tuse among them although it makes no
    // calendar entry. They are sorted because their order is not under test.
    for (const QVariant& note : viewer[0][1].toList())
        held.append(note.value<SymptomEntry>().name);
    held.sort();
    EXPECT_EQ(held, (QStringList{u"Durere de cap"_s, u"Tuse"_s}));
}

TEST_F(CalendarPage, AFailedFirstLoadShowsTheErrorAndALaterOneKeepsTheLists) {
    // A queued reply is used once, ahead of the standing one. Two are queued because a load asks
    // for events twice; the next load finds the queue empty and gets the standing 200.
    server.enqueueReply("GET", u"/calendar/events"_s, jsonReply(500, R"({"detail":"x"})"));
    server.enqueueReply("GET", u"/calendar/events"_s, jsonReply(500, R"({"detail":"x"})"));
    CalendarPageState page;
    loadAndWait(page);
    EXPECT_FALSE(page.errorText().isEmpty());
    // Symptoms and moods were answered, but their mirrors are not shown without the events.
    EXPECT_TRUE(page.weekEvents().empty());

    loadAndWait(page);
    EXPECT_TRUE(page.errorText().isEmpty());
    const auto shown = page.weekEvents().size();
    EXPECT_EQ(shown, 5u);

    server.enqueueReply("GET", u"/calendar/events"_s, jsonReply(500, R"({"detail":"x"})"));
    server.enqueueReply("GET", u"/calendar/events"_s, jsonReply(500, R"({"detail":"x"})"));
    loadAndWait(page);
    // Once lists have been loaded, a failure is not reported in errorText and the five entries
    // stay.
    EXPECT_TRUE(page.errorText().isEmpty());
    EXPECT_EQ(page.weekEvents().size(), shown);
}

// The second case answers 200 with an object where a list is expected, which must drop the mirrors
// just as the 500 does.
TEST_F(CalendarPage, AFailingMirrorLoaderDropsOnlyItsMirrors) {
    struct Case {
        const char* path;
        FakeReply reply;
        const char* kept;
        const char* dropped;
    } cases[] = {
        {"/symptoms/", jsonReply(500, "{}"), "mood-51", "symptom-41"},
        {"/symptoms/", jsonReply(200, R"({"not":"a page"})"), "mood-51", "symptom-41"},
        {"/moods", jsonReply(500, "{}"), "symptom-41", "mood-51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.reset();
        server.setReply("GET", u"/symptoms/"_s, jsonReply(200, kSymptoms));
        server.setReply("GET", u"/moods"_s, jsonReply(200, kMoods));
        server.setReply("GET", u"/calendar/events"_s, jsonReply(200, kEvents));
        // Set last, so that it replaces the good reply for the path under test.
        server.setReply("GET", QString::fromLatin1(c.path), c.reply);
        CalendarPageState page;
        loadAndWait(page);
        const QStringList keys = keysOf(page.weekEvents());
        EXPECT_TRUE(keys.contains(QString::fromLatin1(c.kept)));
        EXPECT_FALSE(keys.contains(QString::fromLatin1(c.dropped)));
        EXPECT_TRUE(keys.contains(u"ev-31"_s));
    }
}

// Weigh-ins and readings make no calendar entries, and the month counts
// none of them; the day panel names what the chosen day holds of them. In
// Bucharest 21:30 UTC on 30 September is already 1 October.
TEST_F(CalendarPage, TheDayNamesItsWeighInsAndReadingsWithoutEntriesOfThem) {
    // In local time these are 08:00 and 00:30 on 1 October and 09:00 on 29 September, so 1 October
    // has two weigh-ins and 30 September none.
    answerReadings(R"([{"id":1,"weight_kg":64.1,"created_at":"2025-10-01T05:00:00Z"},)"
                   R"({"id":2,"weight_kg":64.3,"created_at":"2025-09-30T21:30:00Z"},)"
                   R"({"id":3,"weight_kg":64.0,"created_at":"2025-09-29T06:00:00Z"}])");
    CalendarPageState page;
    ASSERT_NO_FATAL_FAILURE(loadAndWait(page));
    // The readings may still be on their way when loading() falls, hence the second wait.
    ASSERT_TRUE(waitUntil([&] { return !page.dayReadings().isEmpty(); }));
    const QVariantList today = page.dayReadings();
    ASSERT_EQ(today.size(), 2);
    EXPECT_EQ(today[0].toMap().value(u"text"_s).toString(), T()->hiNCantariri(2));
    EXPECT_EQ(today[0].toMap().value(u"route"_s).toString(), u"/bmi"_s);
    EXPECT_EQ(today[1].toMap().value(u"text"_s).toString(), T()->vsNMasuratori(1));
    EXPECT_EQ(today[1].toMap().value(u"route"_s).toString(), u"/vitals"_s);
    EXPECT_EQ(keysOf(page.monthEvents()),
              (QStringList{u"symptom-41"_s, u"ev-31"_s, u"ev-32"_s, u"mood-52"_s, u"ev-33"_s}))
        << "the month counts no weigh-in and no reading";

    const struct {
        const char* day;
        int shown;
    } days[] = {{"2025-09-29", 1}, {"2025-09-30", 0}, {"2025-10-02", 0}};
    for (const auto& day : days) {
        SCOPED_TRACE(day.day);
        page.selectDay(QString::fromLatin1(day.day));
        // Read straight after selectDay(), before its load has ended: the rows come from what the
        // page already holds.
        EXPECT_EQ(page.dayReadings().size(), day.shown);
        ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
    }
    // They are read once for the page, not with each day chosen.
    EXPECT_EQ(server.requestsTo("GET", u"/bmi"_s).size(), 1u);

    // A filter shows its category alone.
    page.setFilter(static_cast<int>(EventCategory::appointment));
    // 1 October does have weigh-ins and a reading, so the empty list comes from the filter and not
    // from the day.
    page.selectDay(u"2025-10-01"_s);
    EXPECT_TRUE(page.dayReadings().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
}

// The day's reading buttons are the same rows, and so keep the keyboard
// focus, while the page loads again; a day without them empties the list.
TEST_F(CalendarPage, TheDaysReadingsKeepTheirRowsThroughALoad) {
    answerReadings(R"([{"id":1,"weight_kg":64.1,"created_at":"2025-10-01T05:00:00Z"}])");
    CalendarPageState page;
    ASSERT_NO_FATAL_FAILURE(loadAndWait(page));
    // The reference is held across the load and the change of day, so the page has to keep one
    // model and update it in place.
    KeyedListModel& rows = *page.dayReadingRows();
    ASSERT_TRUE(waitUntil([&] { return rows.rowCount() == 2; }));
    EXPECT_EQ(rows.at(0).value(u"kind"_s), u"weighIns"_s);
    EXPECT_EQ(rows.at(1).value(u"kind"_s), u"readings"_s);

    // The spies start after the first rows are in, so only later changes count. dataChanged is not
    // watched: a row may be updated, but not removed and put back.
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    page.afterChange(true);
    ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
    EXPECT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(reset.count() + removed.count() + inserted.count(), 0);

    page.selectDay(u"2025-10-02"_s);
    EXPECT_EQ(rows.rowCount(), 0);
    ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
}

// A read of the weigh-ins that failed is not the day's "nothing": the next
// load asks again, and the day then names them.
TEST_F(CalendarPage, AFailedReadOfTheReadingsIsAskedAgainWithTheNextLoad) {
    server.setReply("GET", u"/bmi"_s, jsonReply(500, R"({"detail":"down"})"));
    // With no vitals at all, a row can come only from the weigh-ins, so the last wait proves the
    // second read.
    server.setReply("GET", u"/vitals/"_s, jsonReply(200, "[]"));
    CalendarPageState page;
    ASSERT_NO_FATAL_FAILURE(loadAndWait(page));
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo("GET", u"/bmi"_s).size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));

    server.setReply(
        "GET", u"/bmi"_s,
        jsonReply(200, R"([{"id":1,"weight_kg":64.1,"created_at":"2025-10-01T05:00:00Z"}])"));
    // Going to November and back starts loads on the same page, which gives the failed read its
    // second chance.
    page.nextMonth();
    page.previousMonth();
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo("GET", u"/bmi"_s).size() == 2; }));
    page.selectDay(u"2025-10-01"_s);
    ASSERT_TRUE(waitUntil([&] { return !page.dayReadings().isEmpty(); }));
    EXPECT_EQ(page.dayReadings()[0].toMap().value(u"text"_s).toString(), T()->hiNCantariri(1));
    ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
}

TEST_F(CalendarPage, AnOlderLoadEndingLaterChangesNothing) {
    FakeReply slow = jsonReply(
        200,
        R"([{"id":90,"user_id":1,"created_at":"2025-01-01T00:00:00","updated_at":"2025-01-01T00:00:00","title":"Vechi","category":"appointment",)"
        R"("start_time":"2025-10-02T07:00:00"}])");
    // The delay holds the first load's events back while the second load, finding the queue used
    // up, is answered at once from the standing replies.
    slow.delayBeforeHeaders = std::chrono::milliseconds(400);
    server.enqueueReply("GET", u"/calendar/events"_s, slow);
    server.enqueueReply("GET", u"/calendar/events"_s, slow);
    CalendarPageState page;
    page.load();
    // Starting the second load too early could let it take a slow reply from the queue, and the
    // two loads would change roles.
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() >= 2; }));
    page.load();
    ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
    // Event 90 is in the slow replies alone, so finding it would mean that the older load had been
    // shown.
    EXPECT_FALSE(keysOf(page.weekEvents()).contains(u"ev-90"_s));
    EXPECT_TRUE(keysOf(page.weekEvents()).contains(u"ev-31"_s));
}

TEST(CalendarSyncScreen, LeavesItsPlaceholdersAlsoWhenThePreferencesFail) {
    FailingPreferencesStore failing;
    CalendarSyncScreenState screen(failing);
    QSignalSpy done(&screen, &CalendarSyncScreenState::loadingChanged);
    EXPECT_TRUE(screen.loading());
    screen.refresh();
    // wait() notices only signals sent after it is called, so one sent during refresh() has to be
    // found through size() first.
    ASSERT_TRUE(done.size() > 0 || done.wait(5000));
    EXPECT_FALSE(screen.loading());
}
