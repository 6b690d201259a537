/*
 * Drives SymptomTimelineState through loads, moves and changes against scripted server replies,
 * with the clock and time zone fixed so that windows and queries come out the same on any day. The
 * fixture answers the five GETs of a load; a test swaps a reply before the call that fetches it,
 * waits for loading() to end, then checks rows, signals and the recorded requests. Replies arrive
 * through the event loop, so results of a request are waited for, while questions to the user are
 * expected at once. One test replaces the backend with promises to choose the order of the
 * answers.
 */
#include "features/calendar/symptom_timeline_state.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "services/history_api.h"
#include "state/app_notice.h"
#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"

#include <QCoroFuture>
#include <QPointer>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Runs the event loop while polling, without which no reply would be delivered. It gives up after
// five seconds and returns false, so callers assert the result.
bool waitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 5000);
}

// Tuesday 15 December 2026, 12:00 in Bucharest.
const QDateTime kNow(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);

// Series 7 ends with a note without a severity, so its newest severity is the 6 of note 72 and not
// the last note's. Both series need a check, and the tests expect the card to ask about 8 first
// although 7 is listed first.
constexpr const char* kSeries =
    R"([{"id":7,"name":"Durere de cap","code":"R51","status":"open","started_at":"2026-12-11T17:05:00",)"
    R"("last_at":"2026-12-13T15:20:00","closed_by":null,"needs_check":true,"condition_ids":[],)"
    R"("notes":[{"id":71,"at":"2026-12-11T17:05:00","severity":3},{"id":72,"at":"2026-12-13T15:20:00","severity":6},)"
    R"({"id":73,"at":"2026-12-13T16:00:00","severity":null}]},)"
    R"({"id":8,"name":"Tuse","status":"open","started_at":"2026-12-07T06:00:00",)"
    R"("last_at":"2026-12-09T06:00:00","needs_check":true,"condition_ids":[],"notes":[{"id":81,"at":"2026-12-09T06:00:00"}]}])";

// Each test starts from a full set of successful replies and overrides just the ones it is about.
// Medication 30 has no status and a single intake, which gives the timeline its medications block.
class SymptomTimeline : public AppServerTest {
protected:
    SymptomTimeline() {
        clock.install();
        server.setReply("GET", u"/symptoms/series"_s, jsonReply(200, kSeries));
        server.setReply("GET", u"/history/diseases"_s, jsonReply(200, "[]"));
        server.setReply("GET", u"/calendar/events"_s, jsonReply(200, "[]"));
        server.setReply("GET", u"/history/medications"_s,
                        jsonReply(200, R"([{"id":30,"name":"Sumatriptan","status":null}])"));
        server.setReply(
            "GET", u"/history/medications/intakes"_s,
            jsonReply(200, R"([{"id":31,"medication_id":30,"taken_at":"2026-12-13T16:00:00"}])"));
    }

    // The condition is tested before any event is handled, so this relies on load() raising
    // loading() before it returns.
    void loadAndWait(SymptomTimelineState& timeline) {
        timeline.load();
        ASSERT_TRUE(waitUntil([&] { return !timeline.loading(); }));
    }

    // A load asks for the series once, so the difference between two counts tells how many loads
    // went out in between.
    std::size_t seriesLoads() const {
        return server.requestsTo("GET", u"/symptoms/series"_s).size();
    }

    // Gives the enum values in row order, so a comparison checks both which rows exist and how
    // they are sorted. Renumbering TimelineRowKind changes what the tests must expect.
    static QStringList kinds(const SymptomTimelineState& timeline) {
        QStringList out;
        for (const TimelineRow& row : timeline.rows())
            out << QString::number(static_cast<int>(row.kind));
        return out;
    }

    // Bucharest is two hours ahead of UTC in December, so the 10:00 UTC of kNow is local noon and
    // a local midnight is 22:00 UTC of the day before.
    ScopedTimeZone zone{"Europe/Bucharest"};
    ManualClock clock{kNow};
};

} // namespace

TEST_F(SymptomTimeline, LoadsTheWindowAndDrawsSeriesAndAsNeededDoses) {
    SymptomTimelineState timeline;
    loadAndWait(timeline);
    ASSERT_TRUE(timeline.hasData());
    const RecordedRequest series = server.requestsTo("GET", u"/symptoms/series"_s).front();
    // From Sunday 6 to Saturday 19 December, as local midnights in UTC.
    EXPECT_EQ(series.rawQuery,
              QByteArray("since=2026-12-05T22%3A00%3A00.000&until=2026-12-19T22%3A00%3A00.000"));
    const RecordedRequest intakes =
        server.requestsTo("GET", u"/history/medications/intakes"_s).front();
    // Intakes are asked for by plain dates rather than instants. The end is exclusive here too:
    // the last day drawn is the 19th, so the query says the 20th.
    EXPECT_EQ(intakes.rawQuery, QByteArray("from=2026-12-05&to=2026-12-20"));
    // Appointments, the two symptoms, then the medications block.
    EXPECT_EQ(kinds(timeline), (QStringList{u"0"_s, u"3"_s, u"3"_s, u"1"_s, u"4"_s}));
    // Each day and its month as the language writes them.
    EXPECT_EQ(timeline.subtitle(), u"6 dec. – 19 dec. · "_s + T()->tlSymptomsCount(2));
    EXPECT_EQ(timeline.checkQuestion(), T()->tlCheckQuestion(u"Tuse"_s));
    // The subtitle must follow the language without another load. The locale is shared by the
    // whole process, so it is set back at the end; only EXPECT checks stand in between, as an
    // ASSERT would leave before that.
    CurrentLocale::set(QLocale(u"en"_s));
    EXPECT_EQ(timeline.subtitle(), u"Dec 6 – Dec 19 · 2 symptoms"_s);
    CurrentLocale::set(QLocale(u"de"_s));
    EXPECT_EQ(timeline.subtitle(), u"6. Dez. – 19. Dez. · "_s + T()->tlSymptomsCount(2));
    CurrentLocale::set(QLocale(u"ro"_s));
}

TEST_F(SymptomTimeline, LogItForTodaySendsOnlyTheNoteOfTheSeries) {
    SymptomTimelineState timeline;
    loadAndWait(timeline);
    server.setReply(
        "POST", u"/symptoms/"_s,
        jsonReply(
            201,
            R"({"id":90,"name":"Durere de cap","severity":4,"created_at":"2026-12-15T10:00:00"})"));
    // The spies have to be connected before logToday(), because the question is emitted during the
    // call and is checked without waiting.
    QSignalSpy asked(&timeline, &SymptomTimelineState::severityAsked);
    QSignalSpy changed(&timeline, &SymptomTimelineState::seriesChanged);
    timeline.logToday(7);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front().at(2).toInt(), 6); // the newest severity
    const std::size_t before = seriesLoads();
    timeline.saveSeverity(7, 4);
    // Waits for the signal and for the end of the load that follows it; stopping at the signal
    // could count the requests too early.
    ASSERT_TRUE(waitUntil([&] { return changed.size() == 1 && !timeline.loading(); }));
    const auto posts = server.requestsTo("POST", u"/symptoms/"_s);
    ASSERT_EQ(posts.size(), 1u);
    // The name is taken from the series and series_id ties the note to it. The exact comparison
    // also proves that no other field, such as a time, is sent.
    EXPECT_EQ(
        posts.front().body,
        QByteArray(R"({"name":"Durere de cap","severity":4,"source":"manual","series_id":7})"));
    EXPECT_EQ(seriesLoads(), before + 1);
}

TEST_F(SymptomTimeline, ClosingFromTheCheckCardOffersUndoWhichReopensQuietly) {
    SymptomTimelineState timeline;
    loadAndWait(timeline);
    // Both PATCH requests get this same closed reply, even the one that reopens. The test
    // therefore judges the undo by the bodies sent, not by the state the server returns.
    server.setReply(
        "PATCH", u"/symptoms/series/8"_s,
        jsonReply(200,
                  R"({"id":8,"name":"Tuse","status":"closed","started_at":"2026-12-07T06:00:00",)"
                  R"("last_at":"2026-12-09T06:00:00","closed_by":"user","notes":[]})"));
    QSignalSpy undo(&timeline, &SymptomTimelineState::undoOffered);
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    QSignalSpy changed(&timeline, &SymptomTimelineState::seriesChanged);
    timeline.itsGone();
    // wait() counts only signals emitted while it runs, which holds here because the offer comes
    // after the server's reply.
    ASSERT_TRUE(undo.wait());
    EXPECT_EQ(undo.front().at(0).toString(), T()->tlClosedSnack(u"Tuse"_s));
    timeline.undo();
    // Two changes are expected, one for closing and one for reopening. The checks below then make
    // sure that the second neither offers another undo nor shows a notice.
    ASSERT_TRUE(waitUntil([&] { return changed.size() == 2 && !timeline.loading(); }));
    const auto patches = server.requestsTo("PATCH", u"/symptoms/series/8"_s);
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(patches[0].body, QByteArray(R"({"status":"closed"})"));
    EXPECT_EQ(patches[1].body, QByteArray(R"({"status":"open"})"));
    EXPECT_EQ(undo.size(), 1);
    EXPECT_TRUE(notices.isEmpty());
}

// Putting off is remembered by the timeline itself and never told to the server: the reload still
// gets needs_check as true for both series, yet the card stays hidden.
TEST_F(SymptomTimeline, LaterShowsTheNextSeriesNeedingACheck) {
    SymptomTimelineState timeline;
    loadAndWait(timeline);
    ASSERT_TRUE(timeline.checkShown());
    timeline.later();
    EXPECT_EQ(timeline.checkQuestion(), T()->tlCheckQuestion(u"Durere de cap"_s));
    timeline.later();
    EXPECT_FALSE(timeline.checkShown());
    // A reload keeps what the user put off.
    loadAndWait(timeline);
    EXPECT_FALSE(timeline.checkShown());
}

TEST_F(SymptomTimeline, AFailedActionSaysSoAndReloadsNothing) {
    SymptomTimelineState timeline;
    loadAndWait(timeline);
    server.setReply("DELETE", u"/symptoms/series/7"_s, jsonReply(500, "{}"));
    QSignalSpy asked(&timeline, &SymptomTimelineState::deleteAsked);
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    QSignalSpy changed(&timeline, &SymptomTimelineState::seriesChanged);
    // Deleting takes two steps. This call only asks, naming the three notes that would be lost,
    // and confirmDelete() sends the request; the empty DELETE list below guards that split.
    timeline.deleteSeries(7);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front().at(2).toString(), T()->tlDeleteBody(T()->tlNotesCount(3)));
    EXPECT_TRUE(server.requestsTo("DELETE", u"/symptoms/series/7"_s).empty());
    const std::size_t before = seriesLoads();
    timeline.confirmDelete(7);
    ASSERT_TRUE(notices.wait());
    EXPECT_EQ(notices.front().at(0).toString(), T()->tlSaveError());
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(seriesLoads(), before);
}

// One failing reply is enough to fail the first load, although the series themselves arrived. Once
// data is there, a failing reload leaves both the rows and the failed() flag as they were.
TEST_F(SymptomTimeline, AFailedFirstLoadShowsTheErrorAndAFailedReloadKeepsTheData) {
    SymptomTimelineState timeline;
    server.setReply("GET", u"/history/diseases"_s, jsonReply(500, "{}"));
    loadAndWait(timeline);
    EXPECT_TRUE(timeline.failed());
    EXPECT_FALSE(timeline.hasData());
    server.setReply("GET", u"/history/diseases"_s, jsonReply(200, "[]"));
    loadAndWait(timeline);
    ASSERT_TRUE(timeline.hasData());
    const std::size_t rows = timeline.rows().size();
    server.setReply("GET", u"/calendar/events"_s, jsonReply(503, "{}"));
    loadAndWait(timeline);
    EXPECT_TRUE(timeline.hasData());
    EXPECT_FALSE(timeline.failed());
    EXPECT_EQ(timeline.rows().size(), rows);
}

TEST_F(SymptomTimeline, FailingMedicationsOnlyDropTheCapsules) {
    // Unlike the diseases and events, the intakes are optional to a load: it succeeds, and only
    // the rows of kinds 1 and 4 go missing.
    server.setReply("GET", u"/history/medications/intakes"_s, jsonReply(500, "{}"));
    SymptomTimelineState timeline;
    loadAndWait(timeline);
    ASSERT_TRUE(timeline.hasData());
    EXPECT_EQ(kinds(timeline), (QStringList{u"0"_s, u"3"_s, u"3"_s}));
}

TEST_F(SymptomTimeline, MovesByHalfItsWindowAndZoomsWithoutMoving) {
    SymptomTimelineState timeline;
    loadAndWait(timeline);
    EXPECT_EQ(timeline.zoom(), 1);
    timeline.forward();
    timeline.forward();
    // Zoom 1 spans 14 days, so each step is 7 and two steps make 14. The window that began on 6
    // December now begins on the 20th.
    EXPECT_EQ(timeline.offset(), 14);
    EXPECT_EQ(timeline.window().from, QDate(2026, 12, 20));
    ASSERT_TRUE(waitUntil([&] { return !timeline.loading(); }));
    std::size_t before = seriesLoads();
    timeline.setZoom(1);
    EXPECT_EQ(seriesLoads(), before);
    // Checked besides the request count, because a request just started need not have reached the
    // server yet.
    EXPECT_FALSE(timeline.loading());
    timeline.setZoom(0);
    EXPECT_EQ(timeline.offset(), 14);
    EXPECT_EQ(timeline.window(), TimelineWindow::around(QDate(2026, 12, 15), 1, 14));
    ASSERT_TRUE(waitUntil([&] { return !timeline.loading(); }));
    EXPECT_EQ(seriesLoads(), before + 1);
    timeline.back();
    // Half of a 7-day window is rounded down to 3 days, so 14 becomes 11.
    EXPECT_EQ(timeline.offset(), 11);
    timeline.goToday();
    EXPECT_EQ(timeline.offset(), 0);
    ASSERT_TRUE(waitUntil([&] { return !timeline.loading(); }));
    before = seriesLoads();
    timeline.goToday();
    EXPECT_EQ(seriesLoads(), before);
    EXPECT_FALSE(timeline.loading());

    SymptomTimelineState phone;
    phone.setCompact(true);
    EXPECT_EQ(phone.zoom(), 0);
    EXPECT_EQ(phone.window().days, 7);
}

TEST_F(SymptomTimeline, OnlyTheNewestLoadCounts) {
    // Declared before the timeline so that they outlive it, since the backend holds references to
    // both.
    std::vector<QPromise<TimelineData>> answers;
    std::vector<bool> answered;
    SymptomTimelineState timeline;
    timeline.setBackend(
        [&answers, &answered](QDate, QDate) -> QCoro::Task<TimelineData> {
            // The index is kept instead of a reference, because the second call grows the vector
            // and may move its elements while the first coroutine is suspended.
            const std::size_t index = answers.size();
            answers.emplace_back();
            answered.push_back(false);
            answers.back().start();
            QFuture<TimelineData> answer = answers.back().future();
            TimelineData data = co_await answer;
            answered[index] = true;
            co_return data;
        },
        TimelineActions::server());
    timeline.load();
    timeline.load();
    ASSERT_EQ(answers.size(), 2u);
    TimelineData newest;
    newest.series.resize(1);
    newest.series[0].name = u"Tuse"_s;
    newest.series[0].startedAt = kNow;
    newest.series[0].lastAt = kNow;
    // The newer load is answered first. The older one then gets an empty result, which would wipe
    // out the Tuse row if it were still accepted.
    answers[1].addResult(newest);
    answers[1].finish();
    ASSERT_TRUE(waitUntil([&] { return timeline.hasData(); }));
    EXPECT_FALSE(timeline.loading());
    answers[0].addResult(TimelineData{});
    answers[0].finish();
    ASSERT_TRUE(waitUntil([&] { return bool(answered[0]); }));
    // One row for the appointments and one for the only series.
    EXPECT_EQ(timeline.rows().size(), 2u);
    EXPECT_EQ(timeline.rows()[1].name(), u"Tuse"_s);
}

TEST_F(SymptomTimeline, ATimelineClosedByTheNewsOfItsChangeAsksForNothingMore) {
    // Held by a raw pointer because the slot below deletes it in the middle of the test; the
    // QPointer turns null when that has happened.
    auto* closing = new SymptomTimelineState;
    QPointer<SymptomTimelineState> watched(closing);
    loadAndWait(*closing);
    server.setReply(
        "POST", u"/symptoms/"_s,
        jsonReply(
            201,
            R"({"id":90,"name":"Durere de cap","severity":4,"created_at":"2026-12-15T10:00:00"})"));
    QObject context;
    // Both objects live in one thread, so the slot runs inside the emission and the timeline is
    // gone when the emit returns. Code after that point must not touch its members or start a
    // reload.
    QObject::connect(closing, &SymptomTimelineState::seriesChanged, &context,
                     [closing] { delete closing; });
    const std::size_t before = seriesLoads();
    closing->saveSeverity(7, 4);
    ASSERT_TRUE(waitUntil([&] { return watched.isNull(); }));
    // A request the freed timeline would send goes out before this one.
    syncWait(HistoryApi::listDiseases());
    EXPECT_EQ(seriesLoads(), before);
}
