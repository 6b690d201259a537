// The sleep screen's rules: the stages of an entry, one entry per night, the
// average and the short nights, the cards, one load of two requests, the
// bundle across loads and the night entered by hand.
#include "features/activity/activity_data.h"
#include "features/sleep/manual_sleep_sheet_state.h"
#include "features/sleep/sleep_data.h"
#include "features/sleep/sleep_nights.h"
#include "features/sleep/sleep_screen_state.h"
#include "features/sleep/sleep_views.h"
#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "support/english_texts.h"
#include "support/held_loads.h"
#include "support/local_time.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"
#include "widgets/text_format.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Builds an entry back from its end, so that length and span agree: 450 minutes ending at 06:40
// start at 23:10 the day before. Without a stages text the entry has no stages.
SleepEntry night(QDateTime end, qint64 minutes, std::optional<QString> stages = std::nullopt,
                 const char* source = "apple_watch") {
    SleepEntry e;
    e.end = end;
    e.start = end.addSecs(-minutes * 60);
    e.durationMin = minutes;
    e.stagesJson = std::move(stages);
    e.source = QString::fromLatin1(source);
    return e;
}

} // namespace

// A stage the app knows must hold a number that fits a whole number of minutes, or the whole text
// counts for nothing. Names it doesn't know are skipped, even when they hold a text.
TEST(SleepStages, ReadFromTheStagesText) {
    struct Case {
        const char* name;
        std::optional<QString> text;
        StageMinutes stages;
    };
    // Fractions are cut off, so 55.9 gives 55. Names for the same stage add up: sleep_asleep 100,
    // sleep_light 20 and asleep 5 make 125 minutes of light sleep. One bad stage also drops the
    // good ones, as with "55" beside rem 80, and a sum past the range is treated like a single
    // number past it.
    const std::vector<Case> cases = {
        {"names in any case, another name skipped whatever it holds",
         uR"({"Core":200,"DEEP":55.9,"rem":80,"inBed":"x"})"_s,
         {{u"light"_s, 200}, {u"deep"_s, 55}, {u"rem"_s, 80}}},
        {"the phones' prefixed names",
         uR"({"sleep_awake":12,"sleep_asleep":100,"sleep_light":20,"asleep":5})"_s,
         {{u"awake"_s, 12}, {u"light"_s, 125}}},
        {"a stage holding a text", uR"({"deep":"55","rem":80})"_s, {}},
        {"a stage holding null", uR"({"rem":null})"_s, {}},
        {"an empty text", u""_s, {}},
        {"none", std::nullopt, {}},
        {"a list", u"[]"_s, {}},
        {"a text cut off", uR"({"deep": 62, "rem": )"_s, {}},
        {"minutes past a whole number's range", uR"({"deep":1e300})"_s, {}},
        {"minutes that add up past it", uR"({"light":9223372036854775807,"core":1})"_s, {}},
        {"the largest whole number of minutes",
         uR"({"deep":9223372036854775807})"_s,
         {{u"deep"_s, std::numeric_limits<qint64>::max()}}},
    };
    for (const Case& c : cases) {
        SleepEntry entry = night(local(2026, 3, 25, 7), 420, c.text);
        EXPECT_EQ(stagesOf(entry), c.stages) << c.name;
    }
}

TEST(SleepNights, EachNightKeepsItsLongestEntry) {
    // 23:10 to 06:40 is the night of 06:40's date.
    const SleepEntry across = night(local(2026, 3, 25, 6, 40), 450);
    // A night takes the date of its end and not of its start, so falling asleep before or after
    // midnight makes no difference.
    EXPECT_EQ(nightOf(across), QDate(2026, 3, 25));

    // The nap ends on the same date as the long night and so competes with it: 95 minutes lose to
    // 450.
    const SleepEntry nap = night(local(2026, 3, 25, 15, 0), 95);
    const SleepEntry equalEarlier = night(local(2026, 3, 24, 6, 0), 400);
    const SleepEntry equalLater = night(local(2026, 3, 24, 7, 0), 400);
    // The entries are given out of order, so the checks below also show that the nights come back
    // with the oldest first.
    const SleepNights nights = sleepNights({nap, equalEarlier, across, equalLater});
    ASSERT_EQ(nights.nights.size(), 2u);
    EXPECT_EQ(nights.nights[0].first, QDate(2026, 3, 24));
    EXPECT_EQ(nights.nights[0].second.end, equalLater.end) << "on equal length the later end";
    EXPECT_EQ(nights.nights[1].first, QDate(2026, 3, 25));
    EXPECT_EQ(nights.nights[1].second.durationMin, 450);
}

TEST(SleepNights, AverageIsTruncatedAndShortNightsAreUnderSixHours) {
    const SleepNights nights =
        sleepNights({night(local(2026, 3, 23, 7), 359), night(local(2026, 3, 24, 7), 360),
                     night(local(2026, 3, 25, 7), 480)});
    // The limit itself isn't short: 359 minutes count and 360 don't.
    EXPECT_EQ(nights.shortNights, 1);
    // 359 + 360 + 480 = 1199, and a third of that is 399.67, cut down to 399.
    EXPECT_EQ(nights.averageMin, 399);

    const SleepNights uneven =
        sleepNights({night(local(2026, 3, 23, 7), 420), night(local(2026, 3, 24, 7), 421),
                     night(local(2026, 3, 25, 7), 424)});
    EXPECT_EQ(uneven.averageMin, 421) << "1,265 / 3 = 421.67";
    // Without nights the average is 0, so nothing is divided by a count of zero.
    EXPECT_EQ(sleepNights({}).averageMin, 0);
}

// Four entries make three nights, since the nap of 95 minutes shares the 25th with the night of
// 480. The cards about nights leave the nap out, while the list of entries keeps it.
TEST(SleepView, TheCardsOfOneBundle) {
    SleepData data;
    data.entries = {
        night(local(2026, 3, 23, 7), 359),
        night(local(2026, 3, 24, 7), 360, uR"({"deep":"55"})"_s),
        night(local(2026, 3, 25, 6, 40), 480, uR"({"Core":200,"DEEP":55.9,"rem":80})"_s),
        night(local(2026, 3, 25, 15, 0), 95, std::nullopt, "manual"),
    };
    const QVariantMap view = sleepView(data, *english(), u"en"_s);

    // The last night is the longest entry of the latest date, so the nap doesn't replace it
    // although it ends later. No awake stage is given, so the full 480 minutes are shown.
    const QVariantMap last = view[u"lastNight"_s].toMap();
    EXPECT_TRUE(last[u"hasNight"_s].toBool());
    EXPECT_EQ(last[u"duration"_s].toString(), fmtMinutes(480));
    EXPECT_EQ(last[u"subtitle"_s].toString(), u"Apple Watch · 22:40 → 06:40"_s);
    const QVariantMap stages = last[u"stages"_s].toMap();
    EXPECT_EQ(stages[u"light"_s].toInt(), 200);
    EXPECT_EQ(stages[u"deep"_s].toInt(), 55);
    EXPECT_EQ(stages[u"rem"_s].toInt(), 80);

    const QVariantMap nights = view[u"nights"_s].toMap();
    const QVariantList points = nights[u"points"_s].toList();
    ASSERT_EQ(points.size(), 3);
    // The highlight marks a short night: of 359, 360 and 480 minutes only the first is under six
    // hours.
    EXPECT_TRUE(points[0].toMap()[u"highlight"_s].toBool());
    EXPECT_FALSE(points[1].toMap()[u"highlight"_s].toBool());
    EXPECT_FALSE(points[2].toMap()[u"highlight"_s].toBool());
    // The chart counts in hours, so 480 minutes are 8.0.
    EXPECT_DOUBLE_EQ(points[2].toMap()[u"value"_s].toDouble(), 8.0);
    EXPECT_EQ(points[0].toMap()[u"label"_s].toString(), u"Mon"_s);
    EXPECT_EQ(nights[u"subtitle"_s].toString(), u"average "_s + fmtMinutes(399));
    EXPECT_EQ(nights[u"shortNights"_s].toString(), english()->hdShortNights(1));

    // Every entry, the latest end first; a malformed text shows the source.
    const QVariantList rows = view[u"entries"_s].toMap()[u"rows"_s].toList();
    ASSERT_EQ(rows.size(), 4);
    // The nap comes first because the list goes by the end alone. It has no stages, so its value
    // is the source.
    EXPECT_EQ(rows[0].toMap()[u"name"_s].toString(), u"Wed 25 · 1 h 35"_s);
    EXPECT_EQ(rows[0].toMap()[u"value"_s].toString(), english()->hdSourceManual());
    // The row names deep and REM but not the 200 minutes of light sleep, and writes 80 minutes as
    // 1 h 20.
    EXPECT_EQ(rows[1].toMap()[u"value"_s].toString(), u"deep 55 min · REM 1 h 20"_s);
    // Its deep stage holds the text "55", which voids the stages, so the row falls back to the
    // source like an entry without any.
    EXPECT_EQ(rows[2].toMap()[u"value"_s].toString(), u"Apple Watch"_s);
}

// The last night's time asleep leaves its awake minutes out; the chart keeps
// the whole night.
TEST(SleepView, TimeAsleepLeavesTheAwakeStageOut) {
    const struct {
        const char* name;
        qint64 duration;
        std::optional<QString> stages;
        qint64 asleep;
    } cases[] = {
        {"awake 23 of 485", 485, uR"({"deep":90,"rem":100,"core":272,"awake":23})"_s, 462},
        {"awake named twice", 480, uR"({"awake":10,"sleep_awake":5})"_s, 465},
        {"no stages", 480, std::nullopt, 480},
        {"more awake than the night", 30, uR"({"awake":45})"_s, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SleepData data;
        data.entries = {night(local(2026, 3, 25, 6, 40), c.duration, c.stages)};
        // The awake minutes are taken from the entry's length and not found by adding up the other
        // stages: 485 - 23 = 462. Two names for awake add up, 480 - 15 = 465, and a night of 30
        // with 45 awake stops at 0 instead of going below.
        EXPECT_EQ(asleepMinutes(data.entries[0]), c.asleep);
        const QVariantMap view = sleepView(data, *english(), u"en"_s);
        EXPECT_EQ(view[u"lastNight"_s].toMap()[u"duration"_s].toString(),
                  fmtMinutes(int(c.asleep)));
        const QVariantList points = view[u"nights"_s].toMap()[u"points"_s].toList();
        ASSERT_EQ(points.size(), 1);
        // The chart's value comes from the full length: in the first case 485 / 60 hours, though
        // 462 minutes were slept.
        EXPECT_DOUBLE_EQ(points[0].toMap()[u"value"_s].toDouble(), double(c.duration) / 60);
    }
}

// An empty bundle must still give a whole view: each card says for itself that it has nothing, so
// the QML needs no special case for missing keys.
TEST(SleepView, TheEmptyBundleShowsNoNightAndNoCards) {
    const QVariantMap view = sleepView(SleepData{}, *english(), u"en"_s);
    EXPECT_FALSE(view[u"lastNight"_s].toMap()[u"hasNight"_s].toBool());
    EXPECT_FALSE(view[u"nights"_s].toMap()[u"shown"_s].toBool());
    EXPECT_TRUE(view[u"entries"_s].toMap()[u"rows"_s].toList().isEmpty());
    EXPECT_FALSE(view[u"connected"_s].toBool());
}

// The lengths give the days away: 400 minutes on the first and 439 on the fortieth. The newest 31
// run from 439 down to 409, so the nine oldest are the ones left out.
TEST(SleepView, TheEntriesCardListsTheNewest31) {
    SleepData data;
    for (int day = 0; day < 40; ++day)
        data.entries.push_back(night(local(2026, 2, 1, 7).addDays(day), 400 + day));
    const QVariantList rows =
        sleepView(data, *english(), u"en"_s)[u"entries"_s].toMap()[u"rows"_s].toList();
    ASSERT_EQ(rows.size(), 31);
    EXPECT_TRUE(rows.front().toMap()[u"name"_s].toString().endsWith(fmtMinutes(439)));
    EXPECT_TRUE(rows.back().toMap()[u"name"_s].toString().endsWith(fmtMinutes(409)));
}

TEST(SleepLoad, AsksFromTwelveHoursBeforeTheFirstMidnightInTheLocalZone) {
    // The period starts at midnight on the 25th, and the request goes back twelve hours to noon on
    // the 24th, so that the night begun that evening is asked for too. The end is passed on as it
    // is.
    const PeriodRange today{local(2026, 3, 25), local(2026, 3, 25, 9, 30)};
    struct Seen {
        QDateTime from;
        QDateTime to;
        QString tz;
    } seen;
    SleepSources sources;
    sources.entries = [&](QDateTime from, QDateTime to,
                          QString tz) -> QCoro::Task<std::vector<SleepEntry>> {
        seen = {from, to, tz};
        co_return std::vector<SleepEntry>{night(local(2026, 3, 25, 6), 480)};
    };
    // Captured by reference, so the same source fails on the first load and works on the second.
    bool linked = false;
    sources.connected = [&linked]() -> QCoro::Task<bool> {
        if (!linked)
            throw std::runtime_error("offline");
        co_return true;
    };
    const SleepData data = syncWait(loadSleep(today, sources));
    EXPECT_EQ(seen.from, local(2026, 3, 24, 12));
    EXPECT_EQ(seen.to, today.to);
    EXPECT_EQ(seen.tz, localZoneAbbreviation(today.to));
    EXPECT_EQ(data.entries.size(), 1u);
    EXPECT_FALSE(data.connected) << "a failed device status reads as not connected";

    linked = true;
    EXPECT_TRUE(syncWait(loadSleep(today, sources)).connected);
    // The two requests aren't equal: without the entries there is nothing to show, so their
    // failure fails the load, while a failed status was merely read as not connected.
    sources.entries = [](QDateTime, QDateTime, QString) -> QCoro::Task<std::vector<SleepEntry>> {
        throw std::runtime_error("refused");
        // Not reached, but it makes the lambda a coroutine, so that the error is kept in the task
        // and thrown when it is awaited, and not by the call itself.
        co_return {};
    };
    EXPECT_THROW(syncWait(loadSleep(today, sources)), std::runtime_error);
}

namespace {

using SleepLoads = HeldLoads<SleepData>;

SleepData withNight(qint64 minutes) {
    SleepData data;
    data.entries = {night(local(2026, 3, 25, 7), minutes)};
    return data;
}

// Zero stands both for no bundle yet and for one without entries, so a test can poll this from the
// start. The nights used with it are longer than zero.
qint64 heldMinutes(const SleepScreenState& screen) {
    return screen.bundle() && !screen.bundle()->entries.empty()
               ? screen.bundle()->entries.front().durationMin
               : 0;
}

} // namespace

// The loads are numbered in the order they were asked for: start() makes 0, the change of period 1
// and load() 2. The test answers 1 before 0, so that the older request ends last.
TEST(SleepScreen, OnlyTheLatestLoadStoresItsBundleAndAFailedOneKeepsIt) {
    ManualClock clock(local(2026, 3, 26, 10).toUTC());
    clock.install();
    SleepLoads loads;
    SleepScreenState screen(loads.loader());
    screen.start();
    EXPECT_TRUE(screen.loading());
    screen.setPeriod(HealthPeriod::Today);
    ASSERT_EQ(loads.gates.size(), 2u);
    loads.answer(1, withNight(480));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heldMinutes(screen) == 480; }, 5000));
    EXPECT_FALSE(screen.loading());
    // This answer is out of date, as its request came before the change of period. Were it stored,
    // the final check would find 300 and not 480.
    loads.answer(0, withNight(300));

    screen.load();
    EXPECT_FALSE(screen.loading()) << "a reload keeps the bundle on screen";
    // The spy must exist before the failure is given, or the signal could be missed. The signal is
    // what tells that the failed load has ended, since the bundle and the loading flag stay as
    // they were.
    QSignalSpy changed(&screen, &SleepScreenState::changed);
    loads.answer(2, std::nullopt);
    ASSERT_TRUE(changed.wait(5000));
    // Still 480: neither the late 300 nor the zero of an empty bundle has replaced it.
    EXPECT_EQ(heldMinutes(screen), 480);
}

TEST(SleepScreen, AFailedFirstLoadShowsTheEmptyBundle) {
    ManualClock clock(local(2026, 3, 26, 10).toUTC());
    clock.install();
    SleepLoads loads;
    SleepScreenState screen(loads.loader());
    screen.start();
    loads.answer(0, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.loading(); }, 5000));
    // With no earlier bundle to keep, a failure stores an empty one. That ends the loading state
    // and gives the view something to show.
    ASSERT_TRUE(screen.bundle());
    EXPECT_TRUE(screen.bundle()->entries.empty());
    EXPECT_FALSE(screen.view()[u"lastNight"_s].toMap()[u"hasNight"_s].toBool());
}

// The wish to add is left in a shared place before the screen starts, as when another page leads
// here. The screen uses it up on its first load, so a second one must not open the sheet again.
TEST(SleepScreen, APendingAddOpensTheSheetOnceAfterTheFirstLoad) {
    ManualClock clock(local(2026, 3, 26, 10).toUTC());
    clock.install();
    SleepLoads loads;
    SleepScreenState screen(loads.loader());
    PendingAdd::instance().set(u"/sleep"_s);
    QSignalSpy asked(&screen, &SleepScreenState::addRequested);
    screen.start();
    // Starting isn't enough: the request to open the sheet waits until the first load has ended.
    EXPECT_EQ(asked.count(), 0);
    loads.answer(0, withNight(420));
    ASSERT_TRUE(asked.wait(5000));
    screen.load();
    loads.answer(1, withNight(430));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heldMinutes(screen) == 430; }, 5000));
    EXPECT_EQ(asked.count(), 1);
    // The instance outlives this test, so it is emptied for the tests that run after it in the
    // same process.
    PendingAdd::instance().reset();
}

// A span must be longer than nothing and at most 1440 minutes, with the limit itself allowed. Only
// a span that passes this is compared with the present.
TEST(ManualSleep, TheSpanIsCheckedForLengthBeforeTheFuture) {
    const QDateTime bed = local(2026, 3, 24, 23, 30);
    const QDateTime now = local(2026, 3, 26, 10);
    struct Case {
        const char* name;
        QDateTime wake;
        std::optional<SleepSpanFault> fault;
    };
    const std::vector<Case> cases = {
        {"23:30 to 07:15", local(2026, 3, 25, 7, 15), std::nullopt},
        {"wake-up at bedtime", bed, SleepSpanFault::Length},
        {"wake-up before bedtime", bed.addSecs(-60), SleepSpanFault::Length},
        {"exactly 24 hours", bed.addSecs(1440 * 60), std::nullopt},
        {"24 hours and a minute", bed.addSecs(1441 * 60), SleepSpanFault::Length},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sleepSpanFault(bed, c.wake, now), c.fault) << c.name;
    // Half an hour up to midnight and 7 h 15 after it: 30 + 435 = 465.
    EXPECT_EQ(sleepMinutes(bed, local(2026, 3, 25, 7, 15)), 465);
    // Two hours are a fine length, but the wake-up at 11 is past the present, 10. In the next
    // check the same wake-up follows 26 hours of sleep, so both rules are broken and the length is
    // the one named.
    EXPECT_EQ(sleepSpanFault(local(2026, 3, 26, 9), local(2026, 3, 26, 11), now),
              SleepSpanFault::Future);
    EXPECT_EQ(sleepSpanFault(local(2026, 3, 25, 9), local(2026, 3, 26, 11), now),
              SleepSpanFault::Length)
        << "the length check comes first";
}

TEST(ManualSleep, ProposesTheLastEightHoursAndSendsUtcTimes) {
    ManualClock clock(local(2026, 3, 26, 6, 40).toUTC());
    clock.install();
    std::vector<SleepEntry> sent;
    bool fail = true;
    ManualSleepSheetState sheet([&](SleepEntry e) -> QCoro::Task<SleepEntry> {
        // The attempt is recorded before it can fail, so `sent` counts the attempts and not the
        // successes. An empty list below proves that the sheet itself refused.
        sent.push_back(e);
        if (fail)
            throw std::runtime_error("refused");
        co_return e;
    });
    // The clock says 06:40. The wake-up is proposed at the last whole hour, 06:00, and the bedtime
    // eight hours before it.
    EXPECT_EQ(sheet.bed(), local(2026, 3, 25, 22));
    EXPECT_EQ(sheet.wake(), local(2026, 3, 26, 6));
    // It is now 07:40. The times picked below lie on both sides of it: a wake-up at 07:15 is past
    // and one at 08:00 is still to come.
    clock.advance(std::chrono::hours(1));
    const auto t = T();

    // The first argument chooses the time to set: true for bedtime, false for waking. Bedtime is
    // now an hour after the wake-up at 06:00, and the label shows 0 instead of a negative length.
    sheet.pick(true, 2026, 3, 26, 7, 0);
    EXPECT_EQ(sheet.lengthLabel(), fmtMinutes(0) + u' ' + t->hdInSleep());
    sheet.save();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(sheet.error(), t->ssTrezireaTrebuieSaFieDupa());

    sheet.pick(true, 2026, 1, 1, 23, 30); // before the picker's first day
    EXPECT_EQ(sheet.bed(), local(2026, 3, 26, 7));
    sheet.pick(true, 2026, 3, 24, 23, 30);
    // From 23:30 on the 24th to 06:00 on the 26th are 1830 minutes, but the label stops at a full
    // day, 1440.
    EXPECT_EQ(sheet.lengthLabel(), fmtMinutes(1440) + u' ' + t->hdInSleep());
    sheet.pick(false, 2026, 3, 26, 8, 0);
    sheet.save();
    EXPECT_TRUE(sent.empty());
    // These 32 and a half hours also end after 07:40, so both rules are broken; the message about
    // the length shows that it is checked first.
    EXPECT_EQ(sheet.error(), t->ssTrezireaTrebuieSaFieDupa());

    // Now 8 h 30, a fine length, so the wake-up at 08:00 is refused for the one reason left: it
    // lies in the future.
    sheet.pick(true, 2026, 3, 25, 23, 30);
    sheet.save();
    EXPECT_EQ(sheet.error(), t->ssTrezireaNuPoateFiIn());
    EXPECT_TRUE(sent.empty());

    sheet.pick(false, 2026, 3, 26, 7, 15);
    EXPECT_EQ(sheet.lengthLabel(), fmtMinutes(465) + u' ' + t->hdInSleep());
    QSignalSpy saved(&sheet, &ManualSleepSheetState::saved);
    sheet.save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.saving(); }, 5000));
    ASSERT_EQ(sent.size(), 1u);
    // This time the entry was sent and refused by the call, so the message is the one about saving
    // and not about the times.
    EXPECT_EQ(sheet.error(), t->msNuSAPututSalva());
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(sheet.bed(), local(2026, 3, 25, 23, 30)) << "both times stay";

    fail = false;
    sheet.save();
    // The save may have ended within the call, when the signal is already counted and waiting for
    // another would run into the limit. Only without it does the test wait.
    ASSERT_TRUE(saved.count() == 1 || saved.wait(5000));
    ASSERT_EQ(sent.size(), 2u);
    const boost::json::object body = sent.back().toJson();
    // The clock on the wall is two hours ahead of UTC on these dates, so 23:30 is sent as 21:30
    // and the wake-up at 07:15 as 05:15.
    EXPECT_EQ(body.at("start_at"), "2026-03-25T21:30:00.000Z");
    EXPECT_EQ(body.at("end_at"), "2026-03-26T05:15:00.000Z");
    EXPECT_EQ(body.at("source"), "manual");
    // The body leaves the length out, although the entry itself carries the 465 minutes checked
    // next. Start and end already determine it.
    EXPECT_FALSE(body.contains("duration_min"));
    EXPECT_EQ(sent.back().durationMin, 465);
}
