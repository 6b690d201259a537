// The mindfulness screen: a session's minutes, the notes by day, the
// meditation card, one load of three requests, and the screen's state over
// loads, pending adds and sessions added.
#include "features/mindfulness/mindfulness_data.h"
#include "features/mindfulness/mindfulness_screen_state.h"
#include "features/mindfulness/mindfulness_views.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "state/app_notice.h"
#include "state/wellbeing_requests.h"
#include "support/local_time.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"
#include "widgets/text_format.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// The mood is always "calm", so notes in these tests differ only by id, time and tags.
MoodEntry note(qint64 id, QDateTime at, QStringList tags = {}) {
    MoodEntry entry;
    entry.id = id;
    entry.mood = QStringLiteral("calm");
    entry.tags = std::move(tags);
    entry.createdAt = std::move(at);
    return entry;
}

// A record may lack its value, its end or both. The end is set only when a length is given, so a
// missing length leaves the record open instead of ending it at its start.
HealthRecord session(QDateTime start, std::optional<double> value,
                     std::optional<qint64> endAfterMin, const char* source = "apple_watch") {
    HealthRecord record;
    record.kind = QStringLiteral("mindfulness");
    record.start = start;
    if (endAfterMin)
        record.end = start.addSecs(60 * *endAfterMin);
    record.value = value;
    record.source = QString::fromLatin1(source);
    return record;
}

// A present value wins over the length: 9.6 with a 20 minute span counts 10, not 20. Zero is a
// value too, so 0.0 over 15 minutes counts 0; only a missing value falls back to the span.
TEST(MindfulnessRules, ASessionCountsItsRoundedValueElseItsLengthElseNothing) {
    const QDateTime start = local(2026, 3, 10, 7, 15);
    struct Case {
        std::optional<double> value;
        std::optional<qint64> endAfterMin;
        qint64 minutes;
    } cases[] = {
        {9.6, 20, 10},          {std::nullopt, std::nullopt, 0},
        {std::nullopt, 20, 20}, {2.4, std::nullopt, 2},
        {0.0, 15, 0},
    };
    // In the failure message -1 stands for an absent value or length, which keeps it apart from
    // the real zero in the last case.
    for (const Case& c : cases)
        EXPECT_EQ(sessionMinutes(session(start, c.value, c.endAfterMin)), c.minutes)
            << (c.value ? *c.value : -1) << " / " << c.endAfterMin.value_or(-1);
}

// Notes 1 and 3 are only 35 minutes apart, at 23:30 and 00:05, but midnight lies between them.
// Grouping therefore has to go by local calendar date, not by the hours passed.
TEST(MindfulnessRules, ANoteLateYesterdayIsNotTodaysAndListsUnderYesterday) {
    const auto t = T();
    const LocaleFormat format(QStringLiteral("en"));
    const QDate today(2026, 3, 10);
    const std::vector<MoodEntry> notes =
        notesNewestFirst({note(1, local(2026, 3, 9, 23, 30)), note(2, local(2026, 3, 10, 8, 0)),
                          note(3, local(2026, 3, 10, 0, 5)), note(4, local(2026, 3, 7, 12, 0))});

    // The notes went in unsorted. Note 2 at 08:00 comes before note 3 at 00:05 because the sorted
    // order is kept within the day.
    const std::vector<MoodEntry> todays = notesOf(notes, today);
    ASSERT_EQ(todays.size(), 2u);
    EXPECT_EQ(todays[0].id, 2);
    EXPECT_EQ(todays[1].id, 3);

    // Four notes give three entries: a date without notes, such as March 8, gets no entry. Today
    // and yesterday have labels in words, older dates are written out.
    const QVariantList days = moodDaysView(notes, today, *t, format);
    ASSERT_EQ(days.size(), 3);
    EXPECT_EQ(days[0].toMap()[QStringLiteral("label")], t->hdToday());
    EXPECT_EQ(days[0].toMap()[QStringLiteral("notes")].toList().size(), 2);
    EXPECT_EQ(days[1].toMap()[QStringLiteral("label")], t->yesterday());
    EXPECT_EQ(days[2].toMap()[QStringLiteral("label")], QStringLiteral("Saturday, March 7"));
}

// Thirty-one dates with one note each, March 31 back to March 1, are one more than the list holds.
// The thirtieth is March 2, so March 1 is the one dropped.
TEST(MindfulnessRules, TheHistoryListsTheThirtyNewestDates) {
    const auto t = T();
    const LocaleFormat format(QStringLiteral("en"));
    const QDate today(2026, 3, 31);
    std::vector<MoodEntry> notes;
    // The id equals the number of days back, and the notes are pushed newest first, the order
    // notesNewestFirst gives in the test above.
    for (int back = 0; back < 31; ++back)
        notes.push_back(note(back, QDateTime(today.addDays(-back), QTime(9, 0), Qt::LocalTime)));
    const QVariantList days = moodDaysView(notes, today, *t, format);
    ASSERT_EQ(days.size(), 30);
    EXPECT_EQ(days.back().toMap()[QStringLiteral("label")], QStringLiteral("Monday, March 2"));
}

// Tags with a "dim:" or "int:" prefix steer the tile and are not listed: "int:4" becomes " (4/5)"
// after the title, while "serviciu" has no prefix and is shown with a hash sign. Only the end of
// the title is checked, so the mood's own wording may change.
TEST(MindfulnessRules, ATileShowsTheIntensityTheDimensionAndOwnTagsOnly) {
    const LocaleFormat format(QStringLiteral("en"));
    const QVariantMap tile = moodTileView(
        note(1, local(2026, 3, 10, 8, 5),
             {QStringLiteral("dim:psihic"), QStringLiteral("int:4"), QStringLiteral("serviciu")}),
        format);
    EXPECT_TRUE(tile[QStringLiteral("title")].toString().endsWith(QStringLiteral(" (4/5)")))
        << tile[QStringLiteral("title")].toString().toStdString();
    EXPECT_EQ(tile[QStringLiteral("color")], QStringLiteral("#7C5CE6"));
    EXPECT_EQ(tile[QStringLiteral("time")], QStringLiteral("08:05"));
    EXPECT_EQ(tile[QStringLiteral("tags")], QStringList{QStringLiteral("#serviciu")});
}

// Twelve sessions of 5 minutes make 60, and the 9.6 of the evening one rounds to 10, hence 70 over
// 13 sessions. The rows stop at ten but the total and the count do not.
TEST(MindfulnessRules, TheMeditationCardCountsEverySessionAndListsTheNewestTen) {
    const auto t = T();
    std::vector<HealthRecord> records;
    for (int back = 11; back >= 0; --back)
        records.push_back(session(local(2026, 3, 20 - back, 7, 0), 5, std::nullopt));
    // The newest record is pushed last, yet must come out as the first row. It also decides the
    // source shown: "manual", although the other twelve records come from the watch.
    records.push_back(session(local(2026, 3, 20, 21, 0), 9.6, 20, "manual"));
    const QVariantMap view = sessionsView(records, local(2026, 3, 20, 22, 0), *t);
    EXPECT_EQ(view[QStringLiteral("total")], QStringLiteral("70"));
    EXPECT_EQ(view[QStringLiteral("count")], t->hdSessions(13));
    EXPECT_EQ(view[QStringLiteral("source")], QStringLiteral("manual"));
    const QVariantList rows = view[QStringLiteral("rows")].toList();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0].toMap()[QStringLiteral("name")],
              t->hdMeditation() + QStringLiteral(" · ") + fmtMinutes(10));
    EXPECT_TRUE(sessionsView({}, local(2026, 3, 20, 22, 0), *t)[QStringLiteral("empty")].toBool());
}

// The three requests answered from fixed lists; the one named fails.
MindfulnessSources sources(const char* failing) {
    // The copy into a string makes the comparisons below compare text; with two character
    // pointers, == would compare addresses.
    const std::string fail = failing;
    MindfulnessSources s;
    // The throw happens inside a coroutine, so the exception is kept in the task and appears where
    // the task is awaited, as a failed request's would, not at the call itself.
    s.moods = [fail](PeriodRange) -> QCoro::Task<std::vector<MoodEntry>> {
        if (fail == "moods")
            throw std::runtime_error("moods");
        co_return std::vector<MoodEntry>{note(1, QDateTime::currentDateTime())};
    };
    s.records = [fail](PeriodRange) -> QCoro::Task<std::vector<HealthRecord>> {
        if (fail == "records")
            throw std::runtime_error("records");
        co_return std::vector<HealthRecord>{session(QDateTime::currentDateTime(), 10, 10)};
    };
    s.connected = [fail]() -> QCoro::Task<bool> {
        if (fail == "connected")
            throw std::runtime_error("status");
        co_return true;
    };
    return s;
}

TEST(MindfulnessLoad, AFailedStatusReadsAsNotConnectedAndAFailedListFailsTheLoad) {
    const PeriodRange window{QDateTime::currentDateTime().addDays(-6),
                             QDateTime::currentDateTime()};
    const MindfulnessData all = syncWait(loadMindfulness(window, sources("")));
    EXPECT_EQ(all.moods.size(), 1u);
    EXPECT_EQ(all.records.size(), 1u);
    EXPECT_TRUE(all.connected);
    // The failed status is absorbed into false and must not cost the screen its lists, so the
    // record still arrives.
    const MindfulnessData offline = syncWait(loadMindfulness(window, sources("connected")));
    EXPECT_FALSE(offline.connected);
    EXPECT_EQ(offline.records.size(), 1u);
    // An empty list in place of the error would look like a week without entries, so either list's
    // failure has to reach the caller.
    for (const char* failing : {"moods", "records"})
        EXPECT_THROW(syncWait(loadMindfulness(window, sources(failing))), std::runtime_error)
            << failing;
}

class MindfulnessWireTest : public AppServerTest {
protected:
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(18, 30), Qt::UTC)};
};

TEST_F(MindfulnessWireTest, ASessionEndsNowAndStartsItsMinutesBefore) {
    clock.install();
    answer("POST", QStringLiteral("/health/records"),
           R"({"id":5,"kind":"mindfulness","start_at":"2026-03-10T18:20:00",)"
           R"("end_at":"2026-03-10T18:30:00","value":10,"unit":"min","source":"manual"})",
           201);
    // Ten minutes back from the clock's 18:30 gives the 18:20 start. The expected times below have
    // no closing quote, so whatever follows the seconds is left open.
    syncWait(postMindfulnessSession(10));
    const QString body = QString::fromUtf8(last().body);
    EXPECT_TRUE(body.contains(QStringLiteral(R"("kind":"mindfulness")"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral(R"("start_at":"2026-03-10T18:20:00)")));
    EXPECT_TRUE(body.contains(QStringLiteral(R"("end_at":"2026-03-10T18:30:00)")));
    // 1E1 and 10 are the same JSON number, and either spelling is accepted.
    EXPECT_TRUE(body.contains(QStringLiteral(R"("value":1E1)")) ||
                body.contains(QStringLiteral(R"("value":10)")));
    EXPECT_TRUE(body.contains(QStringLiteral(R"("unit":"min")")));
    EXPECT_FALSE(body.contains(QStringLiteral(R"("data")")));
}

TEST_F(MindfulnessWireTest, TheNotesAskForTwoHundredUpToASecondPastNow) {
    clock.install();
    answer("GET", QStringLiteral("/moods"), "[]");
    const PeriodRange window{clock.now().addDays(-6), clock.now()};
    syncWait(MindfulnessSources::server().moods(window));
    const QUrlQuery query(QString::fromUtf8(last().rawQuery));
    // The limit is part of the request, and the window's end of 18:30:00 goes out as 18:30:01. The
    // time is compared decoded because its colons may be percent-encoded in the raw query.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("limit")), QStringLiteral("200"));
    EXPECT_TRUE(query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("2026-03-10T18:30:01")))
        << last().rawQuery.toStdString();
}

// A load that ends when released, with data or a failure.
struct PendingLoad {
    // The gate's objectNameChanged signal is what releases the load. Qt emits it only when the
    // name really changes, so each PendingLoad can be finished once.
    std::unique_ptr<QObject> gate = std::make_unique<QObject>();
    std::optional<MindfulnessData> result;

    // The result must be stored before the name is set, since the signal lets the waiting
    // coroutine go on and read it. No data means the load fails.
    void finish(std::optional<MindfulnessData> data) {
        result = std::move(data);
        gate->setObjectName(QStringLiteral("released"));
    }
};

// Tests give each load a different count, so the number of sessions held tells whose answer was
// stored.
MindfulnessData withSessions(int count) {
    MindfulnessData data;
    for (int i = 0; i < count; ++i)
        data.records.push_back(session(QDateTime::currentDateTime().addSecs(-3600 * i), 5, {}));
    return data;
}

// The state gets its load and post functions from the fixture. Loads stay pending until a test
// finishes them, in whatever order it likes; posts end at once, with success or, when postFails is
// set, with an exception.
class MindfulnessScreenTest : public ::testing::Test {
protected:
    MindfulnessScreenTest()
        : state([this](PeriodRange) { return load(); },
                [this](qint64 minutes) -> QCoro::Task<void> {
                    // Noted before the failure check, so refused posts are recorded as well.
                    posted.push_back(minutes);
                    if (postFails)
                        throw std::runtime_error("refused");
                    co_return;
                }) {}

    // A QCoro task runs at once up to its first wait, so the new entry is already in loads when
    // this returns, and tests can use loads.back() right after state.load().
    QCoro::Task<MindfulnessData> load() {
        loads.push_back(std::make_shared<PendingLoad>());
        // The coroutine keeps its own share of the entry, so the gate stays alive while it waits
        // even if the vector grows and moves its elements.
        std::shared_ptr<PendingLoad> pending = loads.back();
        co_await qCoro(pending->gate.get(), &QObject::objectNameChanged);
        if (!pending->result)
            throw std::runtime_error("refused");
        co_return *pending->result;
    }

    // Zero means either no data yet or an empty list, so tests wait for a count above zero.
    std::size_t heldSessions() const { return state.data() ? state.data()->records.size() : 0; }

    // These members are declared before the state because its callbacks use them: they are built
    // first and destroyed after it.
    std::vector<std::shared_ptr<PendingLoad>> loads;
    std::vector<qint64> posted;
    bool postFails = false;
    MindfulnessScreenState state;
};

// Week is the period a new state starts with. A real change starts its load by itself, without a
// call to load().
TEST_F(MindfulnessScreenTest, ChoosingTheCurrentPeriodStartsNoLoad) {
    state.setPeriod(HealthPeriod::Week);
    EXPECT_TRUE(loads.empty());
    state.setPeriod(HealthPeriod::Month);
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(state.period(), HealthPeriod::Month);
}

// After a failed first load the data is present but empty, so the screen has something to draw.
// Later failures leave the stored data alone and still emit changed.
TEST_F(MindfulnessScreenTest, AFailedFirstLoadShowsTheEmptyScreenAndAFailedReloadKeepsTheOld) {
    state.load();
    loads.back()->finish(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state.loading(); }, 5000));
    ASSERT_TRUE(state.data().has_value());
    EXPECT_FALSE(state.connected());
    EXPECT_TRUE(state.days().isEmpty());

    state.load();
    loads.back()->finish(withSessions(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return heldSessions() == 2; }, 5000));
    QSignalSpy changed(&state, &MindfulnessScreenState::changed);
    state.load();
    loads.back()->finish(std::nullopt);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(heldSessions(), 2u);
}

// The week load is asked first and the month load second, but they answer in reverse. The older
// answer must not replace the newer three sessions.
TEST_F(MindfulnessScreenTest, OnlyTheLatestLoadStoresItsData) {
    state.load();
    state.setPeriod(HealthPeriod::Month);
    ASSERT_EQ(loads.size(), 2u);
    loads[1]->finish(withSessions(3));
    ASSERT_TRUE(QTest::qWaitFor([this] { return heldSessions() == 3; }, 5000));
    loads[0]->finish(withSessions(1));
    QSignalSpy changed(&state, &MindfulnessScreenState::changed);
    // Waiting for a third load runs the event loop after the stale answer was released. If that
    // answer were stored meanwhile, changed would be counted twice.
    state.load();
    loads[2]->finish(withSessions(4));
    ASSERT_TRUE(QTest::qWaitFor([this] { return heldSessions() == 4; }, 5000));
    EXPECT_EQ(changed.count(), 1) << "the late week answer changed nothing";
}

TEST_F(MindfulnessScreenTest, ASavedNoteGoesFirstAtOnceAndOutlivesReloadsThatLackIt) {
    // Both notes must fall on today's date. At 00:10, half of the 600 seconds passed is 300, so
    // the earlier note is set at 00:05 and not an hour back in yesterday.
    const QDateTime now = QDateTime::currentDateTime();
    // Earlier today, however little of the day has passed.
    const QDateTime earlier = now.addSecs(-std::min(3600, QTime(0, 0).secsTo(now.time()) / 2));
    MindfulnessData held;
    held.moods = {note(1, earlier)};
    state.load();
    loads.back()->finish(held);
    ASSERT_TRUE(QTest::qWaitFor([this] { return state.today()->count() == 1; }, 5000));

    // A reload asked before the save answers after it, without the note.
    state.load();
    // The state hears of the save through the shared WellbeingRequests instance and updates during
    // this call, so the checks below need no wait although the reload is still pending.
    WellbeingRequests::instance().reportSaved(note(2, now));
    EXPECT_EQ(state.today()->count(), 2);
    EXPECT_EQ(state.today()->entries().front().id, 2);
    EXPECT_EQ(state.data()->moods.size(), 2u);
    QSignalSpy changed(&state, &MindfulnessScreenState::changed);
    loads.back()->finish(held);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(state.today()->count(), 2);
    // A failed reload keeps it too.
    state.load();
    loads.back()->finish(std::nullopt);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(state.today()->count(), 2);
    // A load begun after the save is the server's word.
    held.moods.insert(held.moods.begin(), note(2, now));
    state.load();
    loads.back()->finish(held);
    ASSERT_TRUE(changed.wait(5000));
    // Two and not three: once the server's list has the saved note, it is not added a second time.
    EXPECT_EQ(state.data()->moods.size(), 2u);
}

// A request made before any data is held back and given out once, when the first load lands. The
// second load must not repeat it.
TEST_F(MindfulnessScreenTest, APendingAddWaitsForTheFirstLoadAndOpensOnce) {
    QSignalSpy asked(&state, &MindfulnessScreenState::addRequested);
    state.requestAdd();
    state.load();
    EXPECT_EQ(asked.count(), 0);
    loads.back()->finish(withSessions(1));
    ASSERT_TRUE(asked.wait(5000));
    state.load();
    loads.back()->finish(withSessions(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return heldSessions() == 2; }, 5000));
    EXPECT_EQ(asked.count(), 1);
    state.requestAdd();
    EXPECT_EQ(asked.count(), 2) << "once loaded, a request opens the sheet at once";
}

TEST_F(MindfulnessScreenTest, ASavedSessionReloadsTheScreen) {
    state.load();
    loads.back()->finish(withSessions(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return heldSessions() == 1; }, 5000));
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    state.addSession(10);
    // The post function runs as soon as it is called, so the minutes are there without a wait; the
    // reload that follows does need one.
    EXPECT_EQ(posted, std::vector<qint64>{10});
    ASSERT_TRUE(QTest::qWaitFor([this] { return loads.size() == 2; }, 5000));
    loads.back()->finish(withSessions(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return heldSessions() == 2; }, 5000));
    EXPECT_EQ(notices.count(), 0);
}

// Saving is a post followed by a reload, and a failure in either gives the same notice. A refused
// post starts no reload, so loads stays empty.
TEST_F(MindfulnessScreenTest, AFailedPostOrReloadSaysItCouldNotSave) {
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    postFails = true;
    state.addSession(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.count() == 1; }, 5000));
    // Taking the notice out empties the spy, so the wait for one notice in the second half can
    // only be met by a new one.
    EXPECT_EQ(notices.takeFirst().at(0).toString(), T()->msNuSAPututSalva());
    EXPECT_TRUE(loads.empty());

    postFails = false;
    state.addSession(5);
    ASSERT_TRUE(QTest::qWaitFor([this] { return loads.size() == 1; }, 5000));
    loads.back()->finish(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.count() == 1; }, 5000));
    EXPECT_EQ(notices.takeFirst().at(0).toString(), T()->msNuSAPututSalva());
}

} // namespace
