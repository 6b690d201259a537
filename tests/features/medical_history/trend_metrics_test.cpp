/*
 * Pins how trendMetrics turns a HistorySnapshot into per-metric series, and what a TrendSeries
 * then answers about itself. The tests fill the snapshot's lists by hand, pass it through
 * trendMetrics and check which metrics come back, in which order and with which points. A metric
 * needs two readings to form a series, and its points run from oldest to newest whatever the input
 * order. Labels and units depend on the process-wide CurrentLocale, so their test sets it before
 * reading them.
 */
#include "features/medical_history/history_insights.h"
#include "record_builders.h"

#include "l10n/current_locale.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

std::vector<TrendMetric> metricsOf(const std::vector<TrendSeries>& series) {
    std::vector<TrendMetric> out;
    for (const TrendSeries& s : series)
        out.push_back(s.metric);
    return out;
}

TEST(TrendMetrics, AnEmptyRecordHasNoSeries) {
    EXPECT_TRUE(trendMetrics(HistorySnapshot{}).empty());
}

TEST(TrendMetrics, OneReadingIsNoSeries) {
    HistorySnapshot s;
    s.weighIns = {weighIn(70, at(2026, 1, 1), 22)};
    EXPECT_TRUE(trendMetrics(s).empty());
    // This weigh-in is given no third value, unlike the first, so only weight reaches two readings
    // and a bmi series must not appear.
    s.weighIns.push_back(weighIn(68, at(2025, 12, 1)));
    const auto series = trendMetrics(s);
    ASSERT_EQ(metricsOf(series), std::vector<TrendMetric>{TrendMetric::weight});
    // Readings out of order come back oldest first.
    EXPECT_EQ(series[0].points[0].value, 68);
    // Last minus first once sorted: 70 - 68 = 2.0. In input order it would be -2.0.
    EXPECT_EQ(series[0].delta(), 2.0);
    EXPECT_EQ(series[0].last().at, at(2026, 1, 1));
}

TEST(TrendMetrics, EverySeriesInItsOrder) {
    HistorySnapshot s;
    s.weighIns = {weighIn(70, at(2026, 1, 1), 22), weighIn(69, at(2026, 1, 8), 21.8)};
    const auto vitals = [](QDateTime at, qint64 sys, qint64 dia, qint64 pulse, double spo2,
                           double temperature) {
        VitalsEntry v;
        v.measuredAt = at;
        v.systolic = sys;
        v.diastolic = dia;
        v.pulse = pulse;
        v.spo2 = spo2;
        v.temperature = temperature;
        return v;
    };
    // The diastolic is non-zero in one of the three readings, and the expected list has no series
    // for it.
    s.vitals = {vitals(at(2026, 1, 1), 120, 0, 70, 97, 36.6),
                vitals(at(2026, 1, 1), 125, 80, 72, 0, 37.1),
                vitals(at(2026, 1, 2), 118, 0, 0, 98, 0)};
    ActivityEntry day;
    day.date = at(2026, 1, 1);
    day.steps = 8000;
    ActivityEntry none = day;
    none.steps.reset();
    ActivityEntry next = day;
    next.date = at(2026, 1, 2);
    s.activity = {day, none, next};
    SleepEntry night;
    night.start = at(2026, 1, 1, 23);
    night.durationMin = 450;
    SleepEntry zero = night;
    zero.durationMin = 0;
    SleepEntry other = night;
    other.start = at(2026, 1, 2, 23);
    s.sleep = {night, zero, other};

    const auto series = trendMetrics(s);
    EXPECT_EQ(
        metricsOf(series),
        (std::vector<TrendMetric>{TrendMetric::weight, TrendMetric::bmi, TrendMetric::systolic,
                                  TrendMetric::pulse, TrendMetric::spo2, TrendMetric::temperature,
                                  TrendMetric::steps, TrendMetric::sleep}));
    EXPECT_EQ(series[2].points.size(), 3u); // two readings of one day stay two
    // Sleep is stored in minutes and charted in hours: 450 / 60 = 7.5.
    EXPECT_EQ(series.back().points[0].value, 7.5);
}

TEST(TrendMetrics, SinceKeepsThePointsNotBefore) {
    TrendSeries s{TrendMetric::pulse,
                  {{at(2026, 1, 1), 70}, {at(2026, 1, 2), 71}, {at(2026, 1, 3), 72}}};
    // The bound is inclusive: the point at exactly 2 January stays, giving 71 and 72.
    EXPECT_EQ(s.since(at(2026, 1, 2)).size(), 2u);
    EXPECT_TRUE(s.since(at(2026, 1, 4)).empty());
    EXPECT_EQ(s.since(at(2025, 1, 1)).size(), 3u);
    EXPECT_FALSE(TrendSeries{}.delta());
}

TEST(TrendMetrics, LabelsAndUnitsCoverEveryMetric) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    EXPECT_EQ(kMetricLabels().size(), 9);
    EXPECT_EQ(kMetricUnits(WeightUnit::kg).size(), 9);
    EXPECT_EQ(kMetricLabels().value(TrendMetric::spo2), QStringLiteral("SpO₂"));
    EXPECT_EQ(kMetricLabels().value(TrendMetric::sleep), QStringLiteral("Sleep"));
    EXPECT_EQ(kMetricUnits(WeightUnit::kg).value(TrendMetric::bmi), QString());
    EXPECT_EQ(kMetricUnits(WeightUnit::kg).value(TrendMetric::steps), QStringLiteral("steps"));
    EXPECT_EQ(kMetricUnits(WeightUnit::kg).value(TrendMetric::weight), QStringLiteral("kg"));
    EXPECT_EQ(kMetricUnits(WeightUnit::lb).value(TrendMetric::weight), QStringLiteral("lb"));
    // The same key now gives the Romanian word, so the labels must not be cached across a change
    // of locale.
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
    EXPECT_EQ(kMetricLabels().value(TrendMetric::sleep), QStringLiteral("Somn"));
}

} // namespace
} // namespace zivazivu::testing
