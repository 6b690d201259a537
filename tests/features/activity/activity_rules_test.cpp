// The activity screen's rules: one load of four requests, one value per day
// from the entries, the shown day and average, the workout rows, the typed
// steps and the screen's bundle across loads.
#include "features/activity/activity_data.h"
#include "features/activity/activity_days.h"
#include "features/activity/activity_screen_state.h"
#include "features/activity/activity_views.h"
#include "features/activity/manual_steps_sheet_state.h"
#include "features/activity/steps_entry.h"
#include "features/activity/workout_label.h"
#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "support/english_texts.h"
#include "support/held_loads.h"
#include "support/local_time.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Follows activity data from the raw entries to what the screen shows. The first tests feed
// hand-built entries, buckets and workouts to the pure rules; the load tests put four scripted
// requests behind loadActivity; the screen tests hold loads open and answer them by index, in an
// order of their choosing; the last ones cover the manual steps sheet and the finished view. Tests
// that depend on today either install a manual clock before they build the state or pass the time
// in, so results don't move with the real date.
ActivityEntry entry(QDate day, std::optional<qint64> steps, const char* source,
                    std::optional<qint64> distance = std::nullopt) {
    ActivityEntry e;
    e.date = QDateTime(day, QTime(0, 0), Qt::LocalTime);
    e.steps = steps;
    e.source = QString::fromLatin1(source);
    e.distanceM = distance;
    return e;
}

HealthRecord workout(const char* type, std::optional<double> minutes, QDateTime start,
                     boost::json::object extra = {}) {
    // A null type leaves the key out of the data, which stands for a workout without a name.
    // Minutes may be absent too, and the label then has to find the duration elsewhere. The type
    // is written after the extra fields, so it wins over a type given there.
    HealthRecord r;
    r.kind = u"workout"_s;
    r.start = start;
    r.value = minutes;
    r.data = std::move(extra);
    if (type)
        r.data["type"] = type;
    return r;
}

// The week used throughout runs from this Monday to Sunday, 29 March 2026; adding 1 gives Tuesday
// the 24th.
const QDate kMonday(2026, 3, 23);

} // namespace

TEST(ActivityDays, OneValuePerDayFromTheEntries) {
    struct Case {
        const char* name;
        std::vector<ActivityEntry> entries;
        qint64 steps;
        const char* source;
        std::optional<qint64> distance;
    };
    // Source is judged before size: a device's 2500 beats a typed 3000 in either order. Among
    // devices the larger count wins and a tie keeps the first, while among manual entries the
    // first stays whatever its size. Distance is settled apart from steps, so the 2100 of a losing
    // manual entry still fills the gap left by the device.
    const std::vector<Case> cases = {
        {"a device beats a manual entry",
         {entry(kMonday, 3000, "manual"), entry(kMonday, 2500, "apple_watch")},
         2500,
         "apple_watch",
         std::nullopt},
        {"a device beats a manual entry listed after it",
         {entry(kMonday, 2500, "apple_watch"), entry(kMonday, 3000, "manual")},
         2500,
         "apple_watch",
         std::nullopt},
        {"the larger device entry wins",
         {entry(kMonday, 4000, "apple_watch"), entry(kMonday, 6000, "iphone")},
         6000,
         "iphone",
         std::nullopt},
        {"the first device entry wins a tie",
         {entry(kMonday, 5000, "apple_watch"), entry(kMonday, 5000, "iphone")},
         5000,
         "apple_watch",
         std::nullopt},
        {"the first manual entry is the one kept",
         {entry(kMonday, 1200, "manual"), entry(kMonday, 900, "manual")},
         1200,
         "manual",
         std::nullopt},
        {"a device entry without distance keeps the manual distance",
         {entry(kMonday, 3000, "manual", 2100), entry(kMonday, 2500, "apple_watch")},
         2500,
         "apple_watch",
         2100},
        {"no steps count as none",
         {entry(kMonday, std::nullopt, "apple_watch"), entry(kMonday, 10, "iphone")},
         10,
         "iphone",
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto days = activityDays(c.entries);
        // Stops here when the count is wrong, because at() below throws for a day that is missing.
        ASSERT_EQ(days.size(), 1u) << c.name;
        const ActivityDay& day = days.at(kMonday);
        EXPECT_EQ(day.steps, c.steps) << c.name;
        EXPECT_EQ(day.source, QString::fromLatin1(c.source)) << c.name;
        EXPECT_EQ(day.distanceM, c.distance) << c.name;
    }
}

TEST(ActivityDays, ShowsTheLatestDayAndAveragesTheDaysWithSteps) {
    const QDate sunday = kMonday.addDays(6);
    const auto days = activityDays(
        {entry(kMonday, 0, "apple_watch"), entry(kMonday.addDays(1), 8000, "apple_watch")});
    // Monday has an entry too, so the latest day is picked. The flag asks for today, which is
    // returned even though it has no entry; with no days at all, today is the answer as well.
    EXPECT_EQ(shownDay(days, false, sunday), kMonday.addDays(1));
    EXPECT_EQ(shownDay(days, true, sunday), sunday);
    EXPECT_EQ(shownDay({}, false, sunday), sunday);

    const StepsSeries series = stepsSeries(days, kMonday, sunday);
    // Both ends of the range are included and days without an entry get their place, so index 1 is
    // Tuesday.
    ASSERT_EQ(series.days.size(), 7u);
    EXPECT_EQ(series.days.front().first, kMonday);
    EXPECT_EQ(series.days[1].second, 8000);
    // Only days with steps are divided by: 8000 / 1. Counting Monday's zero would give 4000, and
    // counting the whole week 1142.
    EXPECT_EQ(series.average, 8000);
    // Without a day to divide by, the average is absent instead of zero.
    EXPECT_EQ(stepsSeries({}, kMonday, sunday).average, std::nullopt);
    // Integer division, truncated.
    const auto two =
        activityDays({entry(kMonday, 1000, "manual"), entry(kMonday.addDays(1), 1001, "manual")});
    // 1000 + 1001 = 2001, and 2001 / 2 is cut to 1000.
    EXPECT_EQ(stepsSeries(two, kMonday, sunday).average, 1000);
}

TEST(ActivityDays, SumsADaysBucketsRounded) {
    auto bucket = [](const char* metric, QDateTime start, std::optional<double> sum) {
        HealthAggregate a;
        a.metric = QString::fromLatin1(metric);
        a.start = start;
        a.sum = sum;
        return a;
    };
    const std::vector<HealthAggregate> list = {
        bucket("active_energy", local(2026, 3, 23, 0), 200.4),
        bucket("active_energy", local(2026, 3, 23, 0), std::nullopt),
        bucket("active_energy", local(2026, 3, 23, 0), 100.2),
        bucket("active_energy", local(2026, 3, 24, 0), 999),
        bucket("flights", local(2026, 3, 24, 0), 4),
    };
    // The sum is rounded once, at the end: 200.4 + 100.2 = 300.6 gives 301, where rounding each
    // bucket first would give 300. The bucket without a sum adds nothing, and the 999 belongs to
    // the next day.
    EXPECT_EQ(daySum(list, u"active_energy"_s, kMonday), 301);
    // A day without a bucket for the metric has no value, which the caller can tell from a
    // measured zero.
    EXPECT_EQ(daySum(list, u"flights"_s, kMonday), std::nullopt);
    EXPECT_EQ(daySum(list, u"flights"_s, kMonday.addDays(1)), 4);
}

TEST(WorkoutLabel, NamesDurationDistanceAndEnergy) {
    const auto t = english();
    const QDateTime start = local(2026, 3, 23, 7);
    boost::json::object run{{"distance_m", 5230}, {"calories", 410}};
    // Recorded minutes are rounded, 44.6 to 45, and 5230 m is shown with one decimal as 5.2 km. A
    // type without a translation falls back to its own name in lower case, and parts with no data
    // are left out along with their separator.
    EXPECT_EQ(workoutLabel(workout("RUNNING", 44.6, start, run), *t, u"en"_s),
              u"Running · 45 min · 5.2 km · 410 kcal"_s);
    EXPECT_EQ(workoutLabel(workout("KICKBOXING", 30, start), *t, u"en"_s),
              u"kickboxing · 30 min"_s);
    HealthRecord timed = workout(nullptr, std::nullopt, start);
    // With no recorded minutes the duration comes from start and end, in whole minutes: 1259
    // seconds are 20 minutes, not 21. With no end either, as in the next case, the label says 0
    // min.
    timed.end = start.addSecs(20 * 60 + 59);
    EXPECT_EQ(workoutLabel(timed, *t, u"en"_s), u"Workout · 20 min"_s);
    EXPECT_EQ(workoutLabel(workout("OTHER", std::nullopt, start), *t, u"en"_s),
              u"Workout · 0 min"_s);
    // The lookup is case-sensitive: lower-case running is not recognised and comes back unchanged,
    // not as the translated Running.
    EXPECT_EQ(workoutName(u"running"_s, *t), u"running"_s);
    EXPECT_EQ(workoutName(u"SWIMMING_OPEN_WATER"_s, *t), u"Swimming"_s);
    EXPECT_NE(workoutIcon(u"BIKING"_s), workoutIcon(u"RUNNING"_s));
    // A type without a name of its own still gets an icon, the same one as ROWING.
    EXPECT_EQ(workoutIcon(u"KICKBOXING"_s), workoutIcon(u"ROWING"_s));
}

TEST(WorkoutLabel, HiitIsTheSameInEveryLanguage) {
    for (const QString& language : {u"ro"_s, u"en"_s, u"de"_s, u"ja"_s, u"ar"_s}) {
        const auto t = localizationsFor(QLocale(language));
        EXPECT_EQ(workoutName(u"HIGH_INTENSITY_INTERVAL_TRAINING"_s, *t), u"HIIT"_s)
            << language.toStdString();
    }
}

TEST(StepsEntry, ReadsOneToTwoHundredThousand) {
    // Outer spaces and a plus sign are accepted, but a comma or point is refused, not skipped, so
    // 8,500 can't turn into another number. Both limits are tested from each side: 1 and 200000
    // pass, 0 and 200001 don't.
    const std::vector<std::pair<QString, std::optional<qint64>>> cases = {
        {u" 8500 "_s, 8500},        {u"1"_s, 1},
        {u"200000"_s, 200000},      {u"+12"_s, 12},
        {u"0"_s, std::nullopt},     {u"200001"_s, std::nullopt},
        {u"8,500"_s, std::nullopt}, {u"8.5"_s, std::nullopt},
        {u"-3"_s, std::nullopt},    {u""_s, std::nullopt},
        {u"abc"_s, std::nullopt},
    };
    for (const auto& [text, steps] : cases)
        EXPECT_EQ(parseSteps(text), steps) << text.toStdString();
}

namespace {

// The four requests answered from fixed lists; the one named fails.
struct Requests {
    QDateTime entriesTo;
    QString tz;
};

// An empty name makes all four requests succeed. The entries request writes through the pointer,
// so the caller's record must outlive the load. A coroutine lambda reads its captures from the
// lambda object and not from its own frame, so the sources have to live as long as their tasks.
ActivitySources sourcesFailing(QString failing, Requests* seen) {
    ActivitySources sources;
    sources.entries = [failing, seen](QDateTime, QDateTime to,
                                      QString tz) -> QCoro::Task<std::vector<ActivityEntry>> {
        seen->entriesTo = to;
        seen->tz = tz;
        // The co_return below makes this body a coroutine, so the exception is stored in the task
        // and reaches the loader where it awaits the result, not where it makes the call.
        if (failing == u"entries")
            throw std::runtime_error("refused");
        co_return std::vector<ActivityEntry>{entry(kMonday, 100, "manual")};
    };
    sources.aggregates =
        [failing](PeriodRange, QStringList metrics) -> QCoro::Task<std::vector<HealthAggregate>> {
        if (failing == u"aggregates")
            throw std::runtime_error("refused");
        HealthAggregate a;
        // Hands the requested names back as the metric, so a test can read from the bundle which
        // metrics were asked for and in what order.
        a.metric = metrics.join(u',');
        co_return std::vector<HealthAggregate>{a};
    };
    sources.workouts = [failing](PeriodRange) -> QCoro::Task<std::vector<HealthRecord>> {
        if (failing == u"workouts")
            throw std::runtime_error("refused");
        co_return std::vector<HealthRecord>{workout("RUNNING", 30, local(2026, 3, 23, 7))};
    };
    sources.connected = [failing]() -> QCoro::Task<bool> {
        if (failing == u"status")
            throw std::runtime_error("refused");
        co_return true;
    };
    return sources;
}

// Ends on Sunday at 10:00 and not at midnight, which lets a test tell an offset from this end
// apart from a rounding to whole days.
const PeriodRange kWeek{local(2026, 3, 23), local(2026, 3, 29, 10)};

} // namespace

TEST(ActivityLoad, FillsTheBundleFromTheFourRequests) {
    Requests seen;
    const ActivityData data = syncWait(loadActivity(kWeek, sourcesFailing({}, &seen)));
    EXPECT_EQ(data.entries.size(), 1u);
    ASSERT_EQ(data.aggregates.size(), 1u);
    EXPECT_EQ(data.aggregates[0].metric,
              u"active_energy,basal_energy,exercise_min,flights,distance,total_energy"_s);
    EXPECT_EQ(data.workouts.size(), 1u);
    EXPECT_TRUE(data.connected);
    // Entries are asked for up to 86400 seconds past the end of the period, so the loader must not
    // pass the period's own end here.
    EXPECT_EQ(seen.entriesTo, kWeek.to.addSecs(24 * 3600));
    EXPECT_EQ(seen.tz, localZoneAbbreviation(kWeek.to));
    EXPECT_FALSE(seen.tz.isEmpty());
}

TEST(ActivityLoad, TheListsFailTheLoadTheDeviceOnlyItsFlag) {
    Requests seen;
    // An exception from any of these three has to leave loadActivity unchanged in type. The
    // fourth, the status request, is caught: its failure only turns the flag off, and the lists
    // loaded beside it stay.
    for (const char* failing : {"entries", "aggregates", "workouts"})
        EXPECT_THROW(
            syncWait(loadActivity(kWeek, sourcesFailing(QString::fromLatin1(failing), &seen))),
            std::runtime_error)
            << failing;
    const ActivityData data = syncWait(loadActivity(kWeek, sourcesFailing(u"status"_s, &seen)));
    EXPECT_FALSE(data.connected);
    EXPECT_EQ(data.workouts.size(), 1u);
}

namespace {

using ActivityLoads = HeldLoads<ActivityData>;

// The step count serves as the mark by which a test tells whose bundle the screen holds.
ActivityData withSteps(qint64 steps) {
    ActivityData data;
    data.entries = {entry(kMonday, steps, "apple_watch")};
    return data;
}

} // namespace

// Gives 0 for no bundle, an empty one or an entry without steps alike, so tests wait for a
// non-zero count that only one answer carries.
qint64 heldSteps(const ActivityScreenState& screen) {
    return screen.bundle() && !screen.bundle()->entries.empty()
               ? screen.bundle()->entries.front().steps.value_or(0)
               : 0;
}

TEST(ActivityScreen, OnlyTheLatestLoadStoresItsBundle) {
    ManualClock clock(local(2026, 3, 26, 10).toUTC());
    clock.install();
    ActivityLoads loads;
    ActivityScreenState screen(loads.loader());
    screen.start();
    EXPECT_TRUE(screen.loading());
    // Changing the period starts a second load while the first is still held; the loads are
    // numbered from 0 in the order they were asked for.
    screen.setPeriod(HealthPeriod::Month);
    ASSERT_EQ(loads.gates.size(), 2u);
    loads.answer(1, withSteps(700));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heldSteps(screen) == 700; }, 5000));
    EXPECT_FALSE(screen.loading());
    // The older answer arrives last. Were it stored, 300 would replace the 700 of the period now
    // chosen.
    loads.answer(0, withSteps(300));

    // A failed reload keeps the bundle, without the progress ring; it ends
    // after the older load, which by then has been dropped.
    screen.load();
    EXPECT_FALSE(screen.loading());
    // Attached after load() has been called, so a signal sent by the start of the reload can't be
    // taken for its end.
    QSignalSpy changed(&screen, &ActivityScreenState::changed);
    loads.answer(2, std::nullopt);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(heldSteps(screen), 700);
}

TEST(ActivityScreen, AFailedFirstLoadShowsTheEmptyBundle) {
    ManualClock clock(local(2026, 3, 26, 10).toUTC());
    clock.install();
    ActivityLoads loads;
    ActivityScreenState screen(loads.loader());
    screen.start();
    loads.answer(0, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.loading(); }, 5000));
    // Failure still leaves a bundle, an empty one and not null, so the screen leaves its loading
    // state and the view has something to be built from.
    ASSERT_TRUE(screen.bundle());
    EXPECT_TRUE(screen.bundle()->entries.empty());
    EXPECT_FALSE(screen.view().value(u"day"_s).toMap().value(u"hasValue"_s).toBool());
}

TEST(ActivityScreen, APendingAddOpensTheSheetOnceAfterTheFirstLoad) {
    ManualClock clock(local(2026, 3, 26, 10).toUTC());
    clock.install();
    ActivityLoads loads;
    ActivityScreenState screen(loads.loader());
    // A request for another screen, set first, must not keep this screen's own from being
    // honoured.
    PendingAdd::instance().set(u"/vitals"_s);
    PendingAdd::instance().set(u"/activity"_s);
    QSignalSpy asked(&screen, &ActivityScreenState::addRequested);
    screen.start();
    EXPECT_EQ(asked.count(), 0);
    // The first load fails on purpose: its end opens the sheet, not its success.
    loads.answer(0, std::nullopt);
    ASSERT_TRUE(asked.wait(5000));
    // A second load shows that the request was used up; if it were still pending, the count below
    // would be 2.
    screen.load();
    loads.answer(1, withSteps(500));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heldSteps(screen) == 500; }, 5000));
    EXPECT_EQ(asked.count(), 1);
    // The pending add is shared by the whole process, so it is cleared for the tests that follow.
    PendingAdd::instance().reset();
}

TEST(ManualSteps, ChecksThenSendsOneManualEntry) {
    // Fixes today at 26 March 2026, from which both ends of the allowed days are counted. Going
    // back 60 days takes 26 to reach 28 February, 28 more to 31 January and 6 more to 25 January.
    ManualClock clock(local(2026, 3, 26, 10).toUTC());
    clock.install();
    std::vector<ActivityEntry> sent;
    bool fail = false;
    // Records the entry before it may fail, so the list counts attempts and not successes. It
    // never suspends, so each save is over when the call returns and the checks need no waiting.
    ManualStepsSheetState sheet([&](ActivityEntry e) -> QCoro::Task<ActivityEntry> {
        sent.push_back(e);
        if (fail)
            throw std::runtime_error("refused");
        co_return e;
    });
    QSignalSpy saved(&sheet, &ManualStepsSheetState::saved);
    const auto t = T();

    // Text that can't be read as steps stops the save before the request, and only the error tells
    // the user.
    sheet.save(u"8,500"_s);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(sheet.error(), t->asPasi1200000());

    sheet.pick(2026, 1, 1); // before the first day: held at 60 days back
    EXPECT_EQ(sheet.dayText(), u"2026-01-25"_s);
    sheet.pick(2026, 3, 27); // after today
    EXPECT_EQ(sheet.dayText(), u"2026-03-26"_s);
    sheet.pick(2026, 3, 20);

    // A refused request must leave the sheet usable: the error is set, saving is off again, and
    // saved is not sent, as that would report a success.
    fail = true;
    sheet.save(u" 8500 "_s);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sheet.error(), t->msNuSAPututSalva());
    EXPECT_FALSE(sheet.saving());
    EXPECT_EQ(saved.count(), 0);

    fail = false;
    sheet.save(u" 8500 "_s);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_TRUE(sheet.error().isEmpty());
    // The day picked before the failed attempt is still the one sent by the second, so a retry
    // doesn't fall back to today.
    const boost::json::object body = sent[1].toJson();
    EXPECT_EQ(body.at("date").as_string(), "2026-03-20");
    EXPECT_EQ(body.at("steps").as_int64(), 8500);
    EXPECT_EQ(body.at("source").as_string(), "manual");
}

TEST(ActivityView, DayCardChartLabelsAndTheNewestTwentyWorkouts) {
    const auto t = english();
    const QDateTime now = local(2026, 3, 29, 10); // a Sunday
    ActivityData data;
    data.entries = {entry(kMonday, 0, "apple_watch"),
                    entry(kMonday.addDays(1), 8000, "apple_watch", 5600)};
    // One workout a day from 1 to 25 March, each a minute longer than the last, so the duration
    // tells which day a row came from.
    for (int i = 0; i < 25; ++i)
        data.workouts.push_back(workout("RUNNING", 30 + i, local(2026, 3, 1 + i, 7)));

    const QVariantMap week = activityView(data, HealthPeriod::Week, now, *t, u"en"_s);
    const QVariantMap day = week.value(u"day"_s).toMap();
    // Tuesday is shown although now is Sunday, as it is the latest day with an entry. The distance
    // brings its own separator, so it can follow the steps directly and vanish whole when absent.
    // Energy has no data here and shows a dash.
    EXPECT_EQ(day.value(u"title"_s).toString(), u"Tue 24"_s);
    EXPECT_EQ(day.value(u"steps"_s).toString(), u"8,000"_s);
    EXPECT_EQ(day.value(u"distance"_s).toString(), u" · 5.6 km"_s);
    EXPECT_EQ(day.value(u"energy"_s).toString(), u"—"_s);
    const QVariantMap steps = week.value(u"steps"_s).toMap();
    EXPECT_EQ(steps.value(u"subtitle"_s).toString(), u"average 8,000 steps"_s);
    const QVariantList bars = steps.value(u"points"_s).toList();
    ASSERT_EQ(bars.size(), 7);
    EXPECT_EQ(bars.first().toMap().value(u"label"_s).toString(), u"Mon"_s);
    EXPECT_EQ(bars.last().toMap().value(u"label"_s).toString(), u"Sun"_s);

    const QVariantMap month = activityView(data, HealthPeriod::Month, now, *t, u"en"_s);
    const QVariantList days = month.value(u"steps"_s).toMap().value(u"points"_s).toList();
    // Thirty days ending on 29 March are 29 days of March and one of February, so the first label
    // is 28. Month bars carry the day number where week bars carry the weekday.
    ASSERT_EQ(days.size(), 30);
    EXPECT_EQ(days.first().toMap().value(u"label"_s).toString(), u"28"_s);

    const QVariantMap workouts = week.value(u"workouts"_s).toMap();
    // The subtitle counts all 25 while the list is cut to 20. Rows run newest first although the
    // data came oldest first, so the top one is 25 March with 30 + 24 = 54 minutes.
    EXPECT_EQ(workouts.value(u"subtitle"_s).toString(), u"25"_s);
    const QVariantList rows = workouts.value(u"rows"_s).toList();
    ASSERT_EQ(rows.size(), 20);
    EXPECT_EQ(rows.first().toMap().value(u"label"_s).toString(), u"Running · 54 min"_s);

    // The today period shows today, which holds nothing.
    const QVariantMap today =
        activityView(data, HealthPeriod::Today, now, *t, u"en"_s).value(u"day"_s).toMap();
    EXPECT_EQ(today.value(u"title"_s).toString(), t->hdToday());
    EXPECT_FALSE(today.value(u"hasValue"_s).toBool());
}
