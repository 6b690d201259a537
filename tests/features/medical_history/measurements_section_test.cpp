/*
 * Pins down the numbers behind a measurements chart and the model that feeds it. The first tests
 * give fixed input to the geometry and period functions: grid range, plot margins, label and
 * bubble placement, window starts, reference bands. The later ones pass a whole record through
 * setSnapshot and read back the headline, the change and the chart points. Choices made with
 * choosePeriod and chooseMetric outlive a new snapshot, so the order of calls inside those tests
 * matters. Expected texts are literal English, which is why the tests share a fixture that sets
 * the locale.
 */
#include "features/medical_history/clinical_theme.h"
#include "features/medical_history/record_sections/chart_geometry.h"
#include "features/medical_history/record_sections/measurements_section_model.h"
#include "features/medical_history/record_snapshot_ref.h"
#include "record_builders.h"

#include "l10n/current_locale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zivazivu::testing {
namespace {

// gtest builds a new fixture for every test, so each one starts in English, with decimal points
// and dates such as "Mar 12, 2025". The destructor sets Romanian again, because the locale
// outlives the test and later ones would otherwise run in English.
class Measurements : public ::testing::Test {
protected:
    Measurements() { CurrentLocale::set(QStringLiteral("en"), QString()); }
    ~Measurements() override { CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO")); }
};

// One point a day at noon from 1 March 2025, in the order given, so times always rise. A list
// longer than 31 would run past the month and give invalid dates.
std::vector<ChartPoint> values(std::initializer_list<double> list) {
    std::vector<ChartPoint> points;
    int day = 1;
    for (double v : list)
        points.push_back({at(2025, 3, day++), v});
    return points;
}

// Lowest value first, as gridValues() returns them; the expected lists depend on that order.
QStringList gridLabels(const ChartScale& scale) {
    QStringList labels;
    for (double v : scale.gridValues())
        labels.append(fmtNum(v));
    return labels;
}

// The expected labels are the bottom, middle and top of the range after it takes in the band and
// grows by 15% at both ends. For the pulse, 62 to 80 with the band 60 to 100 gives 60 to 100; 15%
// of 40 is 6, hence 54, 80 and 106. Equal values leave a range of zero, which no percentage can
// widen, so 72 gets one unit each way.
TEST_F(Measurements, GridLabelsFollowTheRangeAndItsBand) {
    struct Case {
        const char* name;
        std::vector<ChartPoint> points;
        std::optional<double> low;
        std::optional<double> high;
        QStringList labels;
    };
    // In the decimal case the band gives 36.1 to 37.2, padded by 0.165: 35.935, 36.65 and 37.365,
    // shown with one decimal.
    const Case cases[] = {
        {"pulse widened by its band", values({62, 70, 80}), 60.0, 100.0, {"54", "80", "106"}},
        {"all equal, no band",
         values({72, 72, 72}),
         std::nullopt,
         std::nullopt,
         {"71", "72", "73"}},
        {"one point", values({72}), std::nullopt, std::nullopt, {"71", "72", "73"}},
        {"negative values", values({-10, 10}), std::nullopt, std::nullopt, {"-13", "0", "13"}},
        {"a decimal step", values({36.5, 37}), 36.1, 37.2, {"35.9", "36.7", "37.4"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridLabels(ChartScale(c.points, c.low, c.high, 300, 190)), c.labels) << c.name;
}

TEST_F(Measurements, PointsSpanThePlot) {
    const auto points = values({60, 70, 80});
    const ChartScale scale(points, std::nullopt, std::nullopt, 300, 190);
    // The plot keeps 40 free on the left, 12 on the right, 26 above and 24 below, so in a 300 by
    // 190 chart it spans x 40 to 288 and y 26 to 166. The y axis points down: the top of the range
    // has the smaller y.
    EXPECT_DOUBLE_EQ(scale.x(points.front().at), 40);
    EXPECT_DOUBLE_EQ(scale.x(points.back().at), 300 - 12);
    EXPECT_DOUBLE_EQ(scale.y(scale.top()), 26);
    EXPECT_DOUBLE_EQ(scale.y(scale.bottom()), 190 - 24);
    // Equal times all sit at the plot's left edge.
    const std::vector<ChartPoint> sameTime = {{at(2025, 3, 1), 1}, {at(2025, 3, 1), 2}};
    const ChartScale flat(sameTime, std::nullopt, std::nullopt, 300, 190);
    EXPECT_DOUBLE_EQ(flat.x(sameTime[0].at), 40);
    EXPECT_DOUBLE_EQ(flat.x(sameTime[1].at), 40);
    // Huge values stay finite.
    const auto huge = values({1e300, -1e300});
    // The spread here is 2e300, which a double still holds; an infinite or NaN coordinate would
    // leave nothing to draw.
    const ChartScale wide(huge, std::nullopt, std::nullopt, 300, 190);
    EXPECT_TRUE(std::isfinite(wide.y(1e300)));
}

// The middle index is the count halved, rounded down: 7 gives 3 and 8 gives 4. With one or two
// points the middle coincides with an end, and no index may appear twice.
TEST_F(Measurements, DateLabelsUnderFirstMiddleAndLast) {
    EXPECT_EQ(dateLabelIndices(0), std::vector<int>{});
    EXPECT_EQ(dateLabelIndices(1), std::vector<int>{0});
    EXPECT_EQ(dateLabelIndices(2), (std::vector<int>{0, 1}));
    EXPECT_EQ(dateLabelIndices(3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(dateLabelIndices(7), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(dateLabelIndices(8), (std::vector<int>{0, 4, 7}));
}

TEST_F(Measurements, BubbleAndLabelsStayInsideThePlot) {
    // Near the right edge the bubble ends at W − 12; near the top it is held
    // at 0.
    const QRectF right = bubbleRect(QPointF(288, 100), QSizeF(40, 14), 40, 288);
    EXPECT_DOUBLE_EQ(right.right(), 288);
    // The bubble is the text plus 16 in width and 8 in height, so 40 by 14 becomes 56 by 22. Its
    // lower edge sits 12 above the point.
    EXPECT_DOUBLE_EQ(right.width(), 56);
    EXPECT_DOUBLE_EQ(right.height(), 22);
    EXPECT_DOUBLE_EQ(right.top(), 100 - 12 - 22);
    const QRectF high = bubbleRect(QPointF(100, 26), QSizeF(40, 14), 40, 288);
    // Unclamped, the top would be 26 − 12 − 22 = −8.
    EXPECT_DOUBLE_EQ(high.top(), 0);
    EXPECT_DOUBLE_EQ(high.left(), 100 - 28);
    // Near the left edge the label starts at 40.
    EXPECT_DOUBLE_EQ(clampedLeft(40, 30, 40, 288), 40);
    // Centred on 288, a label 30 wide would run from 273 to 303; it moves left until it ends at
    // 288.
    EXPECT_DOUBLE_EQ(clampedLeft(288, 30, 40, 288), 258);
    // Too narrow for the text: it starts at the plot's left edge.
    EXPECT_DOUBLE_EQ(clampedLeft(60, 80, 40, 88), 40);
    EXPECT_DOUBLE_EQ(bubbleRect(QPointF(60, 100), QSizeF(80, 14), 40, 88).left(), 40);
}

// Months are counted back on the calendar and the window opens at midnight. A day the target month
// lacks spills into the next one: six months before 31 August 2025 is 31 February, three days past
// the 28th, so 3 March; in leap year 2024 it is 2 March. QDate::addMonths would stop at the
// month's last day instead, so it can't simply replace this rule.
TEST_F(Measurements, PeriodStarts) {
    struct Case {
        ChartPeriod period;
        QDateTime loaded;
        QDateTime start;
    };
    const Case cases[] = {
        {ChartPeriod::m6, at(2025, 8, 31, 15), at(2025, 3, 3, 0)},
        {ChartPeriod::m6, at(2024, 8, 31, 15), at(2024, 3, 2, 0)},
        {ChartPeriod::m6, at(2025, 3, 10, 9), at(2024, 9, 10, 0)},
        {ChartPeriod::y1, at(2024, 2, 29, 9), at(2023, 3, 1, 0)},
        {ChartPeriod::y1, at(2025, 6, 15, 9), at(2024, 6, 15, 0)},
        {ChartPeriod::all, at(2025, 6, 15, 9), at(1900, 1, 1, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(periodStart(c.period, c.loaded), c.start)
            << c.loaded.toString(Qt::ISODate).toStdString();
    // Thirty days of seconds, also across the spring clock change.
    const QDateTime t = at(2026, 4, 10, 12);
    // 30 × 86400 seconds. Clocks in Bucharest go forward on 29 March 2026, so noon on 10 April
    // reaches back to 11:00, not noon, on 11 March.
    EXPECT_EQ(periodStart(ChartPeriod::d30, t).secsTo(t), 2592000);
    EXPECT_EQ(periodStart(ChartPeriod::d30, t).time(), QTime(11, 0));
}

TEST_F(Measurements, ReferenceBands) {
    EXPECT_EQ(referenceBand(TrendMetric::pulse), std::pair(60.0, 100.0));
    EXPECT_EQ(referenceBand(TrendMetric::temperature), std::pair(36.1, 37.2));
    EXPECT_EQ(referenceBand(TrendMetric::weight), std::nullopt);
    EXPECT_EQ(referenceBand(TrendMetric::steps), std::nullopt);
}

// The dates are chosen around the windows: one weigh-in lies years back, two lie nine days apart.
// Moving loaded alone decides how many fall inside a period.
HistorySnapshot weights(QDateTime loaded) {
    HistorySnapshot s;
    s.loadedAt = loaded;
    s.weighIns = {weighIn(70.0, at(2023, 5, 1)), weighIn(71.0, at(2025, 3, 3)),
                  weighIn(72.2, at(2025, 3, 12))};
    return s;
}

TEST_F(Measurements, AnEmptyRecordOffersToAddAMeasurement) {
    MeasurementsSectionModel model;
    model.setSnapshot(recordSnapshotValue(HistorySnapshot{}));
    EXPECT_TRUE(model.empty());
    EXPECT_FALSE(model.count().isValid());
    EXPECT_FALSE(model.actionable());
    EXPECT_EQ(model.emptyText(), QStringLiteral("No measurements recorded."));
    EXPECT_EQ(model.emptyAction(), QStringLiteral("Add measurement"));
}

TEST_F(Measurements, HeadlineAndChangeComeFromTheWholeSeries) {
    MeasurementsSectionModel model;
    model.setSnapshot(recordSnapshotValue(weights(at(2025, 3, 20))));
    EXPECT_EQ(model.count(), QVariant(3));
    EXPECT_EQ(model.value(), QStringLiteral("72.2"));
    EXPECT_EQ(model.unit(), QStringLiteral("kg"));
    // The change is taken against the previous weigh-in, 72.2 − 71.0, while the date at the end
    // belongs to the latest one.
    EXPECT_EQ(model.change(), u"+1.2 kg compared with Mar 3 · Mar 12, 2025"_s);
    EXPECT_TRUE(model.opensBmi());
    // The default year holds the last two points only.
    EXPECT_EQ(model.periodIndex(), int(ChartPeriod::y1));
    EXPECT_EQ(model.points().size(), 2);
    model.choosePeriod(int(ChartPeriod::all));
    EXPECT_EQ(model.points().size(), 3);
    // A window of two points is drawn as it is; one of a single point draws
    // the whole series.
    model.choosePeriod(int(ChartPeriod::d30));
    EXPECT_EQ(model.points().size(), 2);
    // Thirty days before 5 April is 6 March, which leaves out the weigh-in of 3 March. Only 12
    // March remains in the window, so the chart falls back to all three points.
    model.setSnapshot(recordSnapshotValue(weights(at(2025, 4, 5))));
    EXPECT_EQ(model.points().size(), 3);
}

// The card, its change and its chart read weights in the person's unit.
TEST_F(Measurements, APoundUsersWeightsAreInPounds) {
    HistorySnapshot s = weights(at(2025, 3, 20));
    s.weightUnit = WeightUnit::lb;
    MeasurementsSectionModel model;
    model.setSnapshot(recordSnapshotValue(s));
    EXPECT_EQ(model.value(), QStringLiteral("159.2"));
    EXPECT_EQ(model.unit(), QStringLiteral("lb"));
    // The difference is rounded once, after conversion: 1.2 kg is about 2.65 lb, shown as 2.6.
    // Subtracting the rounded weights, 159.2 − 156.5, would give 2.7.
    EXPECT_EQ(model.change(), u"+2.6 lb compared with Mar 3 · Mar 12, 2025"_s);
    const QVariantList points = model.points();
    ASSERT_EQ(points.size(), 2);
    // Chart points carry the converted value unrounded, unlike the headline.
    EXPECT_NEAR(points[1].toMap().value(u"value"_s).toDouble(), 72.2 * kPoundFactor, 1e-9);
}

TEST_F(Measurements, ChoicesSurviveEachOtherAndReloads) {
    HistorySnapshot s = weights(at(2025, 3, 20));
    const auto vitals = [](QDateTime when, qint64 pulse) {
        VitalsEntry v;
        v.measuredAt = when;
        v.pulse = pulse;
        return v;
    };
    // These entries set only a pulse, so the record has two series: weight at index 0 and pulse at
    // index 1.
    s.vitals = {vitals(at(2025, 3, 1), 64), vitals(at(2025, 3, 2), 70)};
    MeasurementsSectionModel model;
    model.setSnapshot(recordSnapshotValue(s));
    ASSERT_EQ(model.metricLabels().size(), 2);
    EXPECT_EQ(model.metricIndex(), 0);
    model.choosePeriod(int(ChartPeriod::all));
    model.chooseMetric(1);
    EXPECT_EQ(model.metricIndex(), 1);
    EXPECT_EQ(model.periodIndex(), int(ChartPeriod::all));
    EXPECT_FALSE(model.opensBmi());
    EXPECT_EQ(model.low(), QVariant(60.0));
    EXPECT_EQ(model.high(), QVariant(100.0));
    // A reload without pulses shows the first series; the choice comes back
    // with them.
    model.setSnapshot(recordSnapshotValue(weights(at(2025, 3, 20))));
    EXPECT_EQ(model.metricIndex(), 0);
    // Weight has no reference band, so low() must become invalid again and not keep the 60 of the
    // pulse.
    EXPECT_FALSE(model.low().isValid());
    model.setSnapshot(recordSnapshotValue(s));
    EXPECT_EQ(model.metricIndex(), 1);
}

} // namespace
} // namespace zivazivu::testing
