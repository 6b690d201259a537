// The vitals dashboard's rules: one load of nine requests, the series it
// assembles, the charts' arithmetic, the history and the manual entry checks.
#include "features/vitals/manual_vitals_rules.h"
#include "features/vitals/vitals_chart_geometry.h"
#include "features/vitals/vitals_history.h"
#include "features/vitals/vitals_metrics.h"
#include "features/vitals/vitals_views.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "support/local_time.h"
#include "support/sync_wait.h"
#include "widgets/bp_class.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Checks the vitals dashboard without a network or a screen. Small helpers build buckets, records
// and readings; vitalsSourcesFailing wraps them as the answers loadVitals waits for, and can make
// one request fail. The later tests fill a VitalsData by hand and pass it to vitalsMetrics or
// vitalsView, or call the chart, history and manual entry functions directly. Dates are fixed
// local times, because days, columns and history groups follow the local calendar. Rows of
// vitalsMetrics are picked by position, so their order is part of what the tests rely on.
HealthAggregate bucket(const char* metric, QDateTime start, std::optional<double> min,
                       std::optional<double> avg, std::optional<double> max,
                       const char* source = "apple_watch") {
    HealthAggregate aggregate;
    aggregate.metric = QString::fromLatin1(metric);
    aggregate.start = start;
    aggregate.min = min;
    aggregate.avg = avg;
    aggregate.max = max;
    // A count above zero gives the bucket weight in averages; a test that needs an empty bucket
    // sets it to 0 afterwards.
    aggregate.count = 10;
    aggregate.source = QString::fromLatin1(source);
    return aggregate;
}

// An absent value is allowed, for events that have a time but no figure. The extra data stays
// empty unless a test fills it.
HealthRecord record(const char* kind, QDateTime start, std::optional<double> value) {
    HealthRecord r;
    r.kind = QString::fromLatin1(kind);
    r.start = start;
    r.value = value;
    r.source = QStringLiteral("apple_watch");
    return r;
}

// Carries a time and a source but no measurement, which is enough for grouping and filtering; the
// tests add the values they need.
VitalsEntry reading(QDateTime at, const char* source = "manual") {
    VitalsEntry entry;
    entry.measuredAt = at;
    entry.source = QString::fromLatin1(source);
    return entry;
}

const VitalsMetric& metricLabelled(const std::vector<VitalsMetric>& metrics, int row) {
    return metrics.at(std::size_t(row));
}

// The nine requests answered from fixed lists; the one named fails.
VitalsSources vitalsSourcesFailing(QString failing) {
    // A request is recognised by the first metric or kind it asks for, so the name to fail is
    // compared with that one; entries and the device status, which take no arguments, have fixed
    // names. The captured name lives in the function object and not in the coroutine's frame, so
    // that object has to outlive the task.
    VitalsSources sources;
    sources.aggregates =
        [failing](PeriodRange window, QStringList metrics,
                  QString bucketSize) -> QCoro::Task<std::vector<HealthAggregate>> {
        // The function is a coroutine, so the exception travels in the task and reaches the loader
        // when it awaits the result.
        if (metrics.first() == failing)
            throw std::runtime_error("refused");
        // The answer bears the name of the metric asked for, which lets the tests see which
        // request filled which part of the bundle.
        co_return std::vector<HealthAggregate>{
            bucket(metrics.first().toLatin1().constData(), window.from, 60, 70, 80)};
        Q_UNUSED(bucketSize);
    };
    sources.records = [failing](PeriodRange window,
                                QStringList kinds) -> QCoro::Task<std::vector<HealthRecord>> {
        if (kinds.first() == failing)
            throw std::runtime_error("refused");
        // One record at the start of the window, named after the kind asked for first.
        co_return std::vector<HealthRecord>{
            record(kinds.first().toLatin1().constData(), window.from, 1)};
    };
    sources.entries = [failing]() -> QCoro::Task<std::vector<VitalsEntry>> {
        if (failing == u"entries")
            throw std::runtime_error("refused");
        // This request gets no window, so the loader has to filter the readings itself. The first
        // lies one second before the week and the second exactly on its start.
        co_return std::vector<VitalsEntry>{reading(local(2026, 3, 24, 23, 59, 59)),
                                           reading(local(2026, 3, 25, 0, 0))};
    };
    sources.connected = [failing]() -> QCoro::Task<bool> {
        if (failing == u"status")
            throw std::runtime_error("refused");
        co_return true;
    };
    return sources;
}

// Seven calendar days, the last of them cut off at 10:00.
const PeriodRange kVitalsWeek{local(2026, 3, 25, 0, 0), local(2026, 3, 31, 10, 0)};

TEST(VitalsLoad, FillsTheBundleFromTheNineRequests) {
    // An empty name matches none of the requests, so they all succeed.
    const VitalsData data = syncWait(loadVitals(kVitalsWeek, vitalsSourcesFailing({})));
    // Of the two readings offered, the one on the window's first moment is kept, so the start
    // belongs to the window.
    ASSERT_EQ(data.entries.size(), 1u);
    EXPECT_EQ(data.entries[0].measuredAt, kVitalsWeek.from);
    EXPECT_TRUE(data.connected);
    // Two separate requests feed this one list, with vo2_max placed before noise_exposure.
    ASSERT_EQ(data.extraAggregates.size(), 2u);
    EXPECT_EQ(data.extraAggregates[0].metric, "vo2_max");
    EXPECT_EQ(data.extraAggregates[1].metric, "noise_exposure");
    EXPECT_EQ(data.events.at(0).kind, "ecg");
    EXPECT_EQ(data.extraRecords.at(0).kind, "hr_recovery");
}

TEST(VitalsLoad, TheFirstFiveFailTheLoadTheOthersOnlyTheirPart) {
    // These five are the core of the screen: the failure of any one comes out of loadVitals as the
    // original exception.
    for (const char* failing : {"heart_rate", "resting_heart_rate", "spo2", "entries", "ecg"})
        EXPECT_THROW(
            syncWait(loadVitals(kVitalsWeek, vitalsSourcesFailing(QString::fromLatin1(failing)))),
            std::runtime_error)
            << failing;
    // A failed status request reads as no device connected.
    EXPECT_FALSE(syncWait(loadVitals(kVitalsWeek, vitalsSourcesFailing(QStringLiteral("status"))))
                     .connected);
    // The two requests behind extraAggregates fail independently: losing one leaves the other's
    // bucket in the list.
    const VitalsData noVo2 =
        syncWait(loadVitals(kVitalsWeek, vitalsSourcesFailing(QStringLiteral("vo2_max"))));
    ASSERT_EQ(noVo2.extraAggregates.size(), 1u);
    EXPECT_EQ(noVo2.extraAggregates[0].metric, "noise_exposure");
    EXPECT_TRUE(
        syncWait(loadVitals(kVitalsWeek, vitalsSourcesFailing(QStringLiteral("noise_exposure"))))
            .extraAggregates.size() == 1u);
    const VitalsData noExtra =
        syncWait(loadVitals(kVitalsWeek, vitalsSourcesFailing(QStringLiteral("hr_recovery"))));
    EXPECT_TRUE(noExtra.extraRecords.empty());
    // The main series is still filled, so the failure stayed with its own part.
    EXPECT_FALSE(noExtra.heartRate.empty());
}

// The row shows one kind of temperature and never a mixture, since the skin records hold small
// differences such as -0.2 and the wrist ones hold degrees such as 36.4. One wrist record is
// enough to set aside the skin records beside it, which leaves a single point. With no records at
// all the row keeps the wrist label and has no points.
TEST(VitalsMetrics, WristTemperatureWinsOverSkinTemperature) {
    const auto t = T();
    const struct {
        const char* name;
        std::vector<HealthRecord> records;
        QString label;
        std::size_t points;
    } cases[] = {
        {"two skin records only",
         {record("skin_temperature", local(2026, 3, 30, 6, 0), -0.2),
          record("skin_temperature", local(2026, 3, 31, 6, 0), 0.1)},
         t->vsTemperaturaPieliiSomnAbatere(),
         2},
        {"one wrist record beside skin ones",
         {record("skin_temperature", local(2026, 3, 30, 6, 0), -0.2),
          record("wrist_temperature", local(2026, 3, 31, 6, 0), 36.4)},
         t->heTemperaturaIncheieturiiSomn(),
         1},
        {"neither", {}, t->heTemperaturaIncheieturiiSomn(), 0},
    };
    for (const auto& c : cases) {
        VitalsData data;
        data.extraRecords = c.records;
        const VitalsMetric& row = metricLabelled(vitalsMetrics(data, *t), 6);
        EXPECT_EQ(row.label, c.label) << c.name;
        EXPECT_EQ(row.points.size(), c.points) << c.name;
    }
}

TEST(VitalsMetrics, WarningsFollowTheLowestTheLatestOrAnyHigh) {
    const auto t = T();
    VitalsData data;
    // The low of 91.5 is in the older bucket and the newest never goes below 97, so the warning
    // has to come from the lowest value of the whole period. The points are drawn from the
    // averages, hence the 98 at the end.
    data.oxygenBreath = {bucket("spo2", local(2026, 3, 30, 0, 0), 91.5, 96, 99),
                         bucket("spo2", local(2026, 3, 31, 8, 0), 97, 98, 99)};
    // The opposite rule: 20 on the earlier night no longer matters once the latest night is at
    // 14.9, so this row has no warning.
    data.extraRecords = {record("breathing_disturbances", local(2026, 3, 30, 6, 0), 20),
                         record("breathing_disturbances", local(2026, 3, 31, 6, 0), 14.9)};
    // The noise average is 60, but a maximum of 80 in a single bucket is enough for the warning.
    data.extraAggregates = {bucket("vo2_max", local(2026, 3, 30, 0, 0), {}, {}, {}, "phone"),
                            bucket("noise_exposure", local(2026, 3, 30, 16, 0), 40, 60, 80)};
    const std::vector<VitalsMetric> metrics = vitalsMetrics(data, *t);
    EXPECT_EQ(metrics[0].warning, t->vsSub92());
    EXPECT_EQ(metrics[0].points.back().avg, 98);
    EXPECT_EQ(metrics[7].warning, std::nullopt);
    EXPECT_EQ(metrics[8].warning, t->vsPeste80Db());
    // A bucket without an average adds no point but names the source.
    EXPECT_TRUE(metrics[4].points.empty());
    EXPECT_EQ(metrics[4].source, "phone");
}

// With no data and no device the nine rows are all listed among the others. With a device only the
// rows marked watchOnly stay there, five of them.
TEST(VitalsMetrics, OtherMeasurementsDependOnTheDevice) {
    const auto t = T();
    const std::vector<VitalsMetric> metrics = vitalsMetrics(VitalsData{}, *t);
    ASSERT_EQ(metrics.size(), 9u);
    int withoutDevice = 0;
    int withDevice = 0;
    for (const VitalsMetric& metric : metrics) {
        // The bool is added as 0 or 1.
        withoutDevice += listedAmongOthers(metric, false);
        withDevice += listedAmongOthers(metric, true);
        EXPECT_EQ(listedAmongOthers(metric, true), metric.watchOnly) << metric.label.toStdString();
    }
    EXPECT_EQ(withoutDevice, 9);
    EXPECT_EQ(withDevice, 5);
    VitalsMetric one = metrics[0];
    // A single point does not take a metric off the list. The second one does, even without a
    // device.
    one.points = {singlePoint(local(2026, 3, 31, 8, 0), 97)};
    EXPECT_TRUE(listedAmongOthers(one, true));
    one.points.push_back(singlePoint(local(2026, 3, 31, 9, 0), 98));
    EXPECT_FALSE(listedAmongOthers(one, false));
}

// One value has no span of its own, so the minimum of 10 is laid around it, from 67 to 77, and 15
// percent of that is added at each end: 67 - 1.5 = 65.5 and 77 + 1.5 = 78.5. The grid lines keep
// to the unpadded bounds and their middle.
TEST(VitalsCharts, OnePointIsCentredInTheMinimumSpan) {
    const ValueScale scale = valueScale({singlePoint(local(2026, 3, 31, 8, 0), 72)}, 10);
    EXPECT_DOUBLE_EQ(scale.bottom, 65.5);
    EXPECT_DOUBLE_EQ(scale.top, 78.5);
    QStringList labels;
    for (const GridLine& line : gridLines(scale))
        labels.append(QString::number(line.value, 'f', 0));
    EXPECT_EQ(labels,
              (QStringList{QStringLiteral("67"), QStringLiteral("72"), QStringLiteral("77")}));
}

// A gap of exactly six hours is still joined; seven hours split the line into two strokes.
TEST(VitalsCharts, DotsMoreThanSixHoursApartAreNotJoined) {
    const struct {
        int hoursApart;
        std::size_t strokes;
    } cases[] = {{7, 2}, {5, 1}, {6, 1}};
    for (const auto& c : cases) {
        const QDateTime first = local(2026, 3, 31, 2, 0);
        // The later point is handed over first, so the result must not depend on the points
        // arriving in order of time.
        EXPECT_EQ(dotStrokes(
                      {singlePoint(first.addSecs(c.hoursApart * 3600), 70), singlePoint(first, 72)})
                      .size(),
                  c.strokes)
            << c.hoursApart;
    }
}

// Column 29 is labelled although it comes only four after 25, so the newest day has its date.
// Seven columns have room for a label each.
TEST(VitalsCharts, ThirtyDayColumnsLabelEveryFifthAndTheLast) {
    EXPECT_EQ(labelledColumns(30), (std::vector<int>{0, 5, 10, 15, 20, 25, 29}));
    EXPECT_EQ(labelledColumns(7), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(VitalsCharts, ColumnsCountCalendarDaysAcrossAClockChange) {
    // Bucharest moves to summer time on 29 March 2026: that day has 23 hours.
    const QDateTime from = local(2026, 3, 25, 0, 0);
    // Only 143.5 hours have passed since the start, and dividing by 24 would put this half past
    // midnight in column 5. Counting dates gives 6.
    EXPECT_EQ(columnOf(local(2026, 3, 31, 0, 30), from, 7), 6);
    EXPECT_EQ(columnOf(local(2026, 3, 29, 23, 50), from, 7), 4);
    // One minute before the first day and the first moment after the last both have no column, so
    // such points are left out instead of being pushed to an edge.
    EXPECT_EQ(columnOf(local(2026, 3, 24, 23, 59), from, 7), std::nullopt);
    EXPECT_EQ(columnOf(local(2026, 4, 1, 0, 0), from, 7), std::nullopt);
}

TEST(VitalsHistory, KeepsTheFortyNewestByLocalDay) {
    std::vector<VitalsEntry> entries;
    // The readings lie six hours apart, going back from 20:00, so they spread over many days and
    // the limit has to hold across the groups, not within one. The five oldest are dropped.
    for (int i = 0; i < 45; ++i)
        entries.push_back(reading(local(2026, 3, 31, 20, 0).addSecs(-i * 6 * 3600)));
    std::size_t rows = 0;
    for (const HistoryDay& day : historyDays(entries))
        rows += day.entries.size();
    EXPECT_EQ(rows, kHistoryLimit);
    EXPECT_EQ(historyDays(entries).front().entries.front().measuredAt, local(2026, 3, 31, 20, 0));

    // Two minutes apart but on either side of midnight, the readings make two days. They are given
    // oldest first and come back newest first.
    const std::vector<HistoryDay> days =
        historyDays({reading(local(2026, 3, 30, 23, 59)), reading(local(2026, 3, 31, 0, 1))});
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].day, QDate(2026, 3, 31));
    EXPECT_EQ(days[1].day, QDate(2026, 3, 30));
}

// Today's date is passed in, so "today" and "yesterday" don't depend on when the test runs. An
// older day is written with its weekday, its first letter raised to a capital because some
// languages write weekdays in lower case.
TEST(VitalsHistory, DayLabelsAndWhichRowsSwipe) {
    const auto t = T();
    const LocaleFormat format = LocaleFormat::current();
    const QDate today(2026, 3, 30);
    EXPECT_EQ(historyDayLabel(today, today, *t, format), t->hdToday());
    EXPECT_EQ(historyDayLabel(QDate(2026, 3, 29), today, *t, format), t->yesterday());
    const QString older = historyDayLabel(QDate(2026, 3, 27), today, *t, format);
    EXPECT_EQ(older,
              format.date(QDate(2026, 3, 27), QStringLiteral("EEEE, d MMMM")).left(1).toUpper() +
                  format.date(QDate(2026, 3, 27), QStringLiteral("EEEE, d MMMM")).mid(1));
    VitalsEntry byHand = reading(local(2026, 3, 30, 8, 0));
    byHand.temperature = 37.2;
    const QVariantMap manualRow = historyRowView(byHand, true, *t, format);
    EXPECT_TRUE(manualRow.value(QStringLiteral("swipeable")).toBool());
    EXPECT_EQ(manualRow.value(QStringLiteral("main")).toString(),
              t->hdTemperature() + QStringLiteral(" 37,2 °C"));
    // The decimal sign follows the LocaleFormat and not the texts: the same texts go with 37,2 in
    // one call and 37.2 in the other.
    EXPECT_EQ(historyRowView(byHand, true, *t, LocaleFormat(u"en"_qs)).value(u"main"_qs).toString(),
              t->hdTemperature() + QStringLiteral(" 37.2 °C"));
    // Temperature is the only value, so it moves up to the main text and leaves nothing for the
    // detail.
    EXPECT_EQ(manualRow.value(QStringLiteral("detail")).toString(), QString());
    VitalsEntry watch = reading(local(2026, 3, 30, 8, 0), "apple_watch");
    // When there is a pressure it takes the main text and sets the colour, and the pulse and the
    // oxygen move to the detail. Oxygen is rounded there, 97.6 to 98.
    watch.systolic = 120;
    watch.diastolic = 80;
    watch.pulse = 64;
    watch.spo2 = 97.6;
    const QVariantMap watchRow = historyRowView(watch, false, *t, format);
    EXPECT_FALSE(watchRow.value(QStringLiteral("swipeable")).toBool());
    EXPECT_EQ(watchRow.value(QStringLiteral("main")).toString(), QStringLiteral("120/80"));
    EXPECT_EQ(watchRow.value(QStringLiteral("color")).toString(), QStringLiteral("#10B981"));
    EXPECT_TRUE(watchRow.value(QStringLiteral("detail"))
                    .toString()
                    .endsWith(QStringLiteral(" · ") + t->hdHeartRate().toLower() +
                              QStringLiteral(" 64 · SpO₂ 98 %")));
}

// The checks run in a fixed order and a later failure replaces an earlier message. Systolic 300
// alone breaks both the rule that pressure needs two values and the range, and the range is
// reported; with pulse 29 and glucose 5 the glucose message is the one shown.
TEST(ManualVitals, TheLastFailingCheckDecides) {
    const auto t = T();
    // The texts go in the order systolic, diastolic, pulse, oxygen, temperature, glucose. All six
    // must be given, as the vector is indexed without a check; an empty text stands for a field
    // left blank.
    const auto typed = [](std::initializer_list<const char*> texts) {
        std::vector<std::optional<double>> v;
        for (const char* text : texts)
            v.push_back(parseTyped(QString::fromUtf8(text)));
        return TypedVitals{v[0], v[1], v[2], v[3], v[4], v[5]};
    };
    // A diastolic alone gets the message for an empty form, as does text that is no number. The
    // limits themselves are accepted at both ends, and nothing compares the two pressures with
    // each other: 60 over 160 passes.
    const struct {
        const char* name;
        TypedVitals values;
        std::optional<QString> message;
    } cases[] = {
        {"diastolic only", typed({"", "80", "", "", "", ""}), t->vsCompleteazaCelPutinOValoare()},
        {"systolic only", typed({"120", "", "", "", "", ""}), t->vsTensiuneaAreNevoieDeAmbele()},
        {"systolic 300 alone", typed({"300", "", "", "", "", ""}), t->vsTensiuneRange()},
        {"pulse of letters", typed({"", "", "abc", "", "", ""}),
         t->vsCompleteazaCelPutinOValoare()},
        {"the bounds pass", typed({"60", "160", "220", "50", "45", "1000"}), std::nullopt},
        {"the lower bounds pass", typed({"260", "30", "30", "100", "30", "10"}), std::nullopt},
        {"oxygen 100.1", typed({"", "", "", "100.1", "", ""}), QStringLiteral("SpO₂: 50–100 %.")},
        {"temperature 45.01", typed({"", "", "", "", "45,01", ""}), t->vsTemperatura3045C()},
        {"pulse 29 and glucose 5", typed({"", "", "29", "", "", "5"}), t->vsGlicemieRange()},
        {"decimal comma", typed({"120,5", "80", "", "", "", ""}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vitalsCheckMessage(c.values, *t), c.message) << c.name;
}

TEST(ManualVitals, RoundsPressureButLabelsWhatWasTyped) {
    const auto t = T();
    // Takes in the forms a person may type: spaces around the number, a decimal comma and a
    // decimal point.
    const TypedVitals values{
        parseTyped(QStringLiteral(" 120,5 ")), parseTyped(QStringLiteral("80")),    {},
        parseTyped(QStringLiteral("97.6")),    parseTyped(QStringLiteral("36.65")), {}};
    const VitalsEntry entry = typedEntry(values, local(2026, 3, 31, 8, 0));
    // 120.5 is rounded up to 121 for the entry, while the label further down repeats the 120,5
    // that was typed.
    EXPECT_EQ(entry.systolic, 121);
    EXPECT_EQ(entry.diastolic, 80);
    EXPECT_EQ(entry.source, "manual");
    // Fields left blank are not written at all, and neither are the time and the source. Oxygen is
    // sent as a whole number and temperature with its decimals; 3.665E1 is how the JSON library
    // writes 36.65.
    EXPECT_EQ(boost::json::serialize(entry.toJson()),
              R"({"bp_sys":121,"bp_dia":80,"spo2":98,"temperature":3.665E1})");
    // Pressure comes first in the label even when other values were typed. Oxygen is named once
    // there is no pressure, and a general word is used when there are no values.
    EXPECT_EQ(vitalsStreakLabel(values, *t),
              t->vsTensiuneVal(QStringLiteral("120,5"), QStringLiteral("80")));
    EXPECT_EQ(vitalsStreakLabel({{}, {}, {}, 97.6, {}, {}}, *t), QStringLiteral("SpO₂ 97,6 %"));
    EXPECT_EQ(vitalsStreakLabel({}, *t), t->isMasuratoare());
    // 1e300 has no int to be rounded to, and converting it anyway would be undefined behaviour, so
    // an exception is required.
    EXPECT_THROW(typedEntry({1e300, 80, {}, {}, {}, {}}, local(2026, 3, 31, 8, 0)),
                 std::range_error);
}

TEST(VitalsPressure, ClassAndColourOfAReading) {
    // The worse of the two numbers decides: 120 alone is normal, but with 95 below it the reading
    // is Stage1. Low shares the colour of Normal, so the colour does not tell those two apart.
    const struct {
        int systolic;
        int diastolic;
        BpClass expected;
        const char* color;
    } cases[] = {
        {135, 80, BpClass::HighNormal, "#F59E0B"},
        {120, 95, BpClass::Stage1, "#EF4444"},
        {85, 70, BpClass::Low, "#10B981"},
        {120, 80, BpClass::Normal, "#10B981"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bpClassOf(c.systolic, c.diastolic), c.expected)
            << c.systolic << "/" << c.diastolic;
        EXPECT_EQ(pressureColor(c.systolic, c.diastolic), QString::fromLatin1(c.color));
    }
}

TEST(VitalsCards, HeartFiguresWeighBucketsByTheirCount) {
    const auto t = T();
    VitalsData data;
    HealthAggregate counted = bucket("heart_rate", local(2026, 3, 31, 8, 0), 60, 80, 100);
    HealthAggregate empty = bucket("heart_rate", local(2026, 3, 31, 12, 0), 40, 70, 130);
    // With no samples the bucket has no weight in the mean, which stays at 80 where a plain
    // average would give 75. Its extremes still count, hence the min 40 and max 130 below.
    empty.count = 0;
    data.heartRate = {counted, empty};
    // The newest hrv_sdnn bucket has no average. The line must then leave the variability out,
    // falling back neither on the 40 of the day before nor on the hrv_rmssd value.
    data.heartByDay = {bucket("hrv_sdnn", local(2026, 3, 30, 0, 0), {}, 40, {}),
                       bucket("hrv_sdnn", local(2026, 3, 31, 0, 0), {}, {}, {}),
                       bucket("hrv_rmssd", local(2026, 3, 31, 0, 0), {}, 55, {}),
                       bucket("resting_heart_rate", local(2026, 3, 31, 0, 0), {}, 58, {})};
    const QVariantMap heart = vitalsView(data, *t).value(QStringLiteral("heart")).toMap();
    EXPECT_EQ(heart.value(QStringLiteral("mean")).toString(), QStringLiteral("80"));
    const QString line = heart.value(QStringLiteral("line")).toString();
    EXPECT_TRUE(line.contains(QStringLiteral("min 40 · max 130"))) << line.toStdString();
    EXPECT_TRUE(line.startsWith(t->hdResting() + QStringLiteral(" 58  ·  min")))
        << line.toStdString();
    EXPECT_FALSE(line.contains(t->hdHrv())) << "the last SDNN bucket has no average";
}

TEST(VitalsCards, PressureKeepsFourEarlierReadingsAndEventsEight) {
    const auto t = T();
    VitalsData data;
    // The readings run from 120 to 125, one a day. The newest, 125/80, is the card's value, and of
    // the five before it four are kept.
    for (int i = 0; i < 6; ++i) {
        VitalsEntry entry = reading(local(2026, 3, 25 + i, 8, 0));
        entry.systolic = 120 + i;
        entry.diastolic = 80;
        data.entries.push_back(entry);
    }
    // One more event than the card shows, so the limit of eight is put to use.
    for (int i = 0; i < 9; ++i)
        data.events.push_back(record("irregular_rhythm_event", local(2026, 3, 22 + i, 3, 0), {}));
    const QVariantMap view = vitalsView(data, *t);
    const QVariantMap pressure = view.value(QStringLiteral("pressure")).toMap();
    EXPECT_EQ(pressure.value(QStringLiteral("value")).toString(), QStringLiteral("125/80"));
    EXPECT_EQ(pressure.value(QStringLiteral("earlier")).toList().size(), 4);
    EXPECT_EQ(view.value(QStringLiteral("events")).toList().size(), 8);
}

// An ECG is named with its classification, or as unclassified when it has none, and its rate is
// added if there is a value, rounded from 61.4 to 61. The irregular rhythm event has a value of 3
// that must not be printed as a rate. A kind without a text of its own, like "cough", is shown as
// it is.
TEST(VitalsCards, EventsAreDescribedByTheirKind) {
    const auto t = T();
    HealthRecord poor = record("ecg", local(2026, 3, 31, 8, 0), 61.4);
    poor.data = {{"classification", "INCONCLUSIVE_POOR_READING"}};
    const struct {
        HealthRecord record;
        QString text;
    } cases[] = {
        {poor, t->hdEcg() + QStringLiteral(" · neconcludent · 61 bpm")},
        {record("ecg", local(2026, 3, 31, 8, 0), {}),
         t->hdEcg() + QStringLiteral(" · neclasificat")},
        {record("high_heart_rate_event", local(2026, 3, 31, 8, 0), 124),
         t->hdHighHr() + QStringLiteral(" · 124 bpm")},
        {record("irregular_rhythm_event", local(2026, 3, 31, 8, 0), 3), t->hdIrregular()},
        {record("cough", local(2026, 3, 31, 8, 0), {}), QStringLiteral("cough")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeEvent(c.record, *t), c.text) << c.record.kind.toStdString();
}

} // namespace
