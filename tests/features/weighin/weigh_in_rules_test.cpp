/*
 * Pins the weigh-in rules with literal inputs and expected results: BMI bands, kilogram and pound
 * handling, WHO growth tables, ruler geometry, day texts, and what is made out of a list of
 * weigh-ins. Most calls take the date, unit and entries as arguments, so cases fix "today"
 * themselves and do not depend on the clock. The current language is the shared state: cases built
 * on the English fixture set it first, while the plain ones set none and expect a decimal comma
 * where they check text. RulerTracker also keeps state between calls, so the order of start,
 * update, end, abandon and follow matters in its cases.
 */
#include "features/weighin/growth_limits.h"
#include "features/weighin/ruler_math.h"
#include "features/weighin/weigh_in_rules.h"
#include "features/weighin/weight_units.h"
#include "features/weighin/who_tables.h"

#include "l10n/current_locale_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace zivazivu;

namespace {

// Sets the language before the test body runs, because the formatting functions take no language
// argument. Texts checked under this fixture use English words and a decimal point, as in
// "26.5–39.7 lb".
class English : public zivazivu::testing::CurrentLocaleTest {
protected:
    English() { CurrentLocale::set(u"en"_qs, QString()); }
};

// A band includes its lower edge and excludes its upper one: 18.49 is still Subponderal, 18.5 is
// Normal, 25 is already Supraponderal. Values that fit no band, such as -1 and NaN, end in
// Obezitate, so the lookup returns a band for them too instead of failing.
TEST(WeightUnits, BandForPutsEachIndexInItsBandAndTheRestInObesity) {
    const struct {
        double bmi;
        const char* label;
    } cases[] = {{18.49, "Subponderal"},   {18.5, "Normal"},
                 {24.99, "Normal"},        {25, "Supraponderal"},
                 {29.99, "Supraponderal"}, {30, "Obezitate"},
                 {99.9, "Obezitate"},      {100, "Obezitate"},
                 {150, "Obezitate"},       {-1, "Obezitate"},
                 {0, "Subponderal"},       {std::numeric_limits<double>::quiet_NaN(), "Obezitate"}};
    for (const auto& c : cases)
        EXPECT_EQ(bandFor(c.bmi).label, QString::fromUtf8(c.label)) << c.bmi;
    // 24.9 and 25 lie on either side of one edge, so the colour has to change at the same BMI as
    // the label.
    EXPECT_EQ(bandFor(24.9).color, QColor(0x10B981));
    EXPECT_EQ(bandFor(25).color, QColor(0xF59E0B));
}

TEST(WeightUnits, OnlyLbNamesPoundsAndWeightsKeepOneDecimalWithAComma) {
    // Surrounding spaces and letter case are ignored, but the rest must match whole: "lbs" is not
    // "lb" and falls back to kilograms, as an empty text does.
    EXPECT_EQ(weightUnitFromApi(u" LB "_qs), WeightUnit::lb);
    EXPECT_EQ(weightUnitFromApi(u"lbs"_qs), WeightUnit::kg);
    EXPECT_EQ(weightUnitFromApi(u"kg"_qs), WeightUnit::kg);
    EXPECT_EQ(weightUnitFromApi(QString()), WeightUnit::kg);
    // Rounding goes to the nearest tenth, for negatives by size as well: -1.26 becomes -1,3. A
    // whole number keeps its ",0".
    const struct {
        double value;
        const char* text;
    } cases[] = {{72, "72,0"}, {72.46, "72,5"}, {0.04, "0,0"}, {154.32, "154,3"}, {-1.26, "-1,3"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatWeight(c.value), QString::fromUtf8(c.text)) << c.value;
    // 72.449 is 724.49 steps of 0.1 and snaps to 724, while 72.46 is 724.6 steps and snaps to 725.
    // The comparison needs a tolerance because 0.1 has no exact binary form.
    EXPECT_NEAR(snapToStep(72.449, 0.1), 72.4, 1e-9);
    EXPECT_NEAR(snapToStep(72.46, 0.1), 72.5, 1e-9);
    // The conversion itself must not round. If 70 kg became 154.3 lb on the way, it would come
    // back as about 69.99 kg and miss this tolerance.
    EXPECT_NEAR(toKilograms(toUnit(70, WeightUnit::lb), WeightUnit::lb), 70, 1e-12);
}

TEST(GrowthTables, TheirRowsMatchTheWhoAnchors) {
    // Month, boys' and girls' rows as WHO's monthly tables round them, from
    // the LMS parameters: four of them differ from the files' rounded
    // percentile columns, noted beside them.
    const struct {
        // The tables are held by pointer, so listing one in several cases copies nothing. 121 rows
        // cover months 0 to 120.
        const std::array<GrowthRow, 121>* boys;
        const std::array<GrowthRow, 121>* girls;
        // Used directly as the row index, so it must stay below the array's size; operator[] makes
        // no range check.
        int month;
        GrowthRow boy;
        GrowthRow girl;
    } weight[] = {
        // boys' P97 at birth: 4.35 in the file's column, 4.3499 from LMS
        {&kWhoWeightBoys,
         &kWhoWeightGirls,
         0,
         {2.5, 2.9, 3.3, 3.9, 4.3},
         {2.4, 2.8, 3.2, 3.7, 4.2}},
        {&kWhoWeightBoys,
         &kWhoWeightGirls,
         12,
         {7.8, 8.6, 9.6, 10.8, 11.8},
         {7.1, 7.9, 8.9, 10.2, 11.3}},
        {&kWhoWeightBoys,
         &kWhoWeightGirls,
         60,
         {14.3, 16.0, 18.3, 21.1, 23.8},
         {14.0, 15.7, 18.2, 21.3, 24.4}},
        {&kWhoWeightBoys,
         &kWhoWeightGirls,
         61,
         {14.6, 16.2, 18.5, 21.2, 23.8},
         {14.2, 15.8, 18.3, 21.3, 24.3}},
        {&kWhoWeightBoys,
         &kWhoWeightGirls,
         120,
         {23.6, 26.6, 31.2, 37.3, 43.9},
         {23.7, 26.9, 31.9, 38.5, 45.7}},
    };
    for (const auto& c : weight) {
        // The comparison is exact, so a table has to hold the same one-decimal values as the
        // anchors, not unrounded percentiles.
        EXPECT_EQ((*c.boys)[c.month], c.boy) << "weight boys " << c.month;
        EXPECT_EQ((*c.girls)[c.month], c.girl) << "weight girls " << c.month;
    }
    // Height and BMI run to month 228, which makes 229 rows. The array length is part of the type,
    // so these cases cannot share the weight cases' struct.
    const struct {
        const std::array<GrowthRow, 229>* boys;
        const std::array<GrowthRow, 229>* girls;
        int month;
        GrowthRow boy;
        GrowthRow girl;
    } others[] = {
        {&kWhoHeightBoys,
         &kWhoHeightGirls,
         0,
         {46.3, 47.9, 49.9, 51.8, 53.4},
         {45.6, 47.2, 49.1, 51.1, 52.7}},
        // day 730.5, past the file's day 730: boys' P97 93.547 and girls'
        // P85 89.744 there
        {&kWhoHeightBoys,
         &kWhoHeightGirls,
         24,
         {82.1, 84.6, 87.8, 91.0, 93.6},
         {80.3, 83.1, 86.4, 89.8, 92.5}},
        {&kWhoHeightBoys,
         &kWhoHeightGirls,
         25,
         {82.1, 84.7, 88.0, 91.2, 93.8},
         {80.4, 83.2, 86.6, 90.0, 92.8}},
        // day 1826.25: girls' P85 is 114.347 at the file's day 1826
        {&kWhoHeightBoys,
         &kWhoHeightGirls,
         60,
         {101.2, 105.2, 110.0, 114.8, 118.7},
         {100.5, 104.5, 109.4, 114.4, 118.4}},
        {&kWhoHeightBoys,
         &kWhoHeightGirls,
         228,
         {162.8, 169.0, 176.5, 184.1, 190.3},
         {150.9, 156.4, 163.2, 169.9, 175.5}},
        {&kWhoBmiBoys,
         &kWhoBmiGirls,
         0,
         {11.3, 12.2, 13.4, 14.8, 16.1},
         {11.2, 12.1, 13.3, 14.7, 15.9}},
        {&kWhoBmiBoys,
         &kWhoBmiGirls,
         24,
         {13.7, 14.5, 15.7, 17.1, 18.3},
         {13.2, 14.1, 15.4, 16.9, 18.2}},
        {&kWhoBmiBoys,
         &kWhoBmiGirls,
         25,
         {13.9, 14.8, 16.0, 17.4, 18.6},
         {13.4, 14.4, 15.7, 17.1, 18.5}},
        {&kWhoBmiBoys,
         &kWhoBmiGirls,
         61,
         {13.1, 14.0, 15.3, 16.7, 18.1},
         {12.9, 13.8, 15.2, 16.9, 18.6}},
        {&kWhoBmiBoys,
         &kWhoBmiGirls,
         228,
         {17.8, 19.5, 22.2, 25.6, 29.1},
         {16.7, 18.6, 21.4, 25.1, 29.0}},
    };
    for (const auto& c : others) {
        EXPECT_EQ((*c.boys)[c.month], c.boy) << "boys " << c.month;
        EXPECT_EQ((*c.girls)[c.month], c.girl) << "girls " << c.month;
    }
    // Checks the rows that have no anchor: percentiles may tie but must not fall from p3 to p97.
    // It looks at one row at a time and says nothing about neighbouring months.
    const auto ordered = [](const GrowthRow& row) {
        return row.p3 <= row.p15 && row.p15 <= row.p50 && row.p50 <= row.p85 && row.p85 <= row.p97;
    };
    // The tables need two loops because a braced list takes pointers of one type, and arrays of
    // 121 and 229 rows are different types.
    for (const auto* table : {&kWhoWeightBoys, &kWhoWeightGirls})
        EXPECT_TRUE(std::all_of(table->begin(), table->end(), ordered));
    for (const auto* table : {&kWhoHeightBoys, &kWhoHeightGirls, &kWhoBmiBoys, &kWhoBmiGirls})
        EXPECT_TRUE(std::all_of(table->begin(), table->end(), ordered));
}

TEST_F(English, MonthsCountCompletedMonthsAndTheTablesEndWhereTheyEnd) {
    // April has no 31st, yet April 30 does not complete the month; it is complete on May 1. A
    // birth date one day ahead gives -1 rather than 0, which keeps an unborn child apart from a
    // newborn.
    EXPECT_EQ(monthsOld(QDate(2026, 3, 31), QDate(2026, 4, 30)), 0);
    EXPECT_EQ(monthsOld(QDate(2026, 3, 31), QDate(2026, 5, 1)), 1);
    EXPECT_EQ(monthsOld(QDate(2026, 5, 2), QDate(2026, 5, 1)), -1);
    const QDate today(2026, 12, 15);
    // The 15th exists in every month, so addMonths does not have to shorten the day and the age
    // comes out as exactly the months asked for.
    const auto bornMonthsAgo = [&](int months) { return std::optional(today.addMonths(-months)); };
    const std::optional<QString> boy = u"M"_qs;
    // Month 120 is the last weight row and month 121 has none, while height and BMI go on to month
    // 228. Past the end the result is empty; the last row is not reused.
    EXPECT_TRUE(whoWeightLimits(bornMonthsAgo(120), boy, today));
    EXPECT_FALSE(whoWeightLimits(bornMonthsAgo(121), boy, today));
    EXPECT_TRUE(whoHeightLimits(bornMonthsAgo(121), boy, today));
    EXPECT_TRUE(whoBmiLimits(bornMonthsAgo(228), boy, today));
    EXPECT_FALSE(whoHeightLimits(bornMonthsAgo(229), boy, today));
    EXPECT_FALSE(whoBmiLimits(bornMonthsAgo(229), boy, today));
    EXPECT_FALSE(whoWeightLimits(today.addDays(3), boy, today)) << "born in the future";
    // Without a birth date there is no row to choose, so the result is empty. A missing gender, in
    // contrast, still gives limits.
    EXPECT_FALSE(whoWeightLimits(std::nullopt, boy, today));
}

TEST_F(English, GenderTextsPickTheRowsAndAnUnknownOneMergesBoth) {
    const QDate today(2026, 12, 15);
    // Gender texts are matched without regard to case or outer spaces, in English and Romanian.
    // Unrecognised text and no text at all are treated alike, as "child".
    const struct {
        std::optional<QString> gender;
        const char* kind;
    } cases[] = {{u"M"_qs, "boy"},       {u" Male "_qs, "boy"},   {u"masculin"_qs, "boy"},
                 {u"F"_qs, "girl"},      {u"Feminin"_qs, "girl"}, {u"female"_qs, "girl"},
                 {u"altul"_qs, "child"}, {std::nullopt, "child"}};
    // The result is dereferenced unchecked. That holds because a child born today is at month 0,
    // which the weight tables contain.
    for (const auto& c : cases)
        EXPECT_EQ(whoWeightLimits(today, c.gender, today)->kind, QString::fromUtf8(c.kind))
            << c.gender.value_or(u"(none)"_qs).toStdString();
    // At birth the boys' row is 2.5, 2.9, 3.3, 3.9, 4.3 and the girls' 2.4, 2.8, 3.2, 3.7, 4.2.
    // The merged row takes the smaller p3 and p15, the larger p85 and p97, and the mean of the
    // medians, 3.25, so it spans both.
    EXPECT_EQ(*whoWeightLimits(today, std::nullopt, today),
              (WeightLimits{2.4, 2.8, 3.25, 3.9, 4.3, u"child"_qs}));
    // Ages are given in months up to 23 and in completed years from 24 on, so 35 months still
    // reads as 2 years.
    EXPECT_EQ(whoAgeLabel(today.addMonths(-23), today), "23 mo");
    EXPECT_EQ(whoAgeLabel(today.addMonths(-24), today), "2 y");
    EXPECT_EQ(whoAgeLabel(today.addMonths(-35), today), "2 y");
    EXPECT_EQ(whoAgeLabel(today.addMonths(-36), today), "3 y");
}

TEST_F(English, ABandComparesPoundsAsKilogramsAndShowsEachMeasureInItsForm) {
    const WeightLimits limits{12.0, 13.0, 15.0, 17.0, 18.0, u"girl"_qs};
    // The limits stay in kilograms whatever the unit; the measured value is converted for the
    // comparison and the limits for display. Here 12 and 18 kg are shown as 26.5 and 39.7 lb.
    const LimitsBandView lb =
        limitsBand(limits, LimitsMeasure::weight, 33, WeightUnit::lb, u"4 y"_qs);
    EXPECT_EQ(lb.status, LimitsStatus::inside) << "33 lb is 14.97 kg";
    EXPECT_EQ(lb.headline, "Girls aged 4 y: 26.5–39.7 lb");
    EXPECT_EQ(lb.p50Text, "33.1");
    // The bar reaches 2.1 kg past both limits, from 9.9 to 20.1 kg, so 14.9685 kg sits at 5.0685 /
    // 10.2, about 0.497. The limits therefore do not fall on the bar's ends.
    EXPECT_NEAR(lb.value, (14.9685 - (12 - 2.1)) / (18 + 2.1 - (12 - 2.1)), 1e-3);
    // Both limits count as inside; 11.9 is the first tenth below.
    EXPECT_EQ(limitsBand(limits, LimitsMeasure::weight, 12, WeightUnit::kg, {}).status,
              LimitsStatus::inside);
    EXPECT_EQ(limitsBand(limits, LimitsMeasure::weight, 18, WeightUnit::kg, {}).status,
              LimitsStatus::inside);
    EXPECT_EQ(limitsBand(limits, LimitsMeasure::weight, 11.9, WeightUnit::kg, {}).status,
              LimitsStatus::below);
    // A value off the bar is held at its end, 1 for 40 kg and 0 for 1 kg, while the status still
    // tells the side.
    const LimitsBandView far = limitsBand(limits, LimitsMeasure::weight, 40, WeightUnit::kg, {});
    EXPECT_EQ(far.status, LimitsStatus::above);
    EXPECT_EQ(far.value, 1);
    EXPECT_EQ(limitsBand(limits, LimitsMeasure::weight, 1, WeightUnit::kg, {}).value, 0);

    // Heights are shown in whole centimetres: 80.3 becomes 80, 85.6 becomes 86 and the half in
    // 92.5 goes up to 93.
    const WeightLimits height{80.3, 83.1, 85.6, 89.8, 92.5, u"child"_qs};
    const LimitsBandView h =
        limitsBand(height, LimitsMeasure::height, 85, WeightUnit::kg, u"2 y"_qs);
    EXPECT_EQ(h.headline, "Children aged 2 y: 80–93 cm");
    EXPECT_EQ(h.p50Text, "86");
    // BMI has no weight unit, so passing pounds must leave both the value and the limits
    // unconverted.
    const LimitsBandView bmi =
        limitsBand(limits, LimitsMeasure::bmi, 15, WeightUnit::lb, u"4 y"_qs);
    EXPECT_EQ(bmi.headline, "BMI · Girls aged 4 y: 12.0–18.0");
}

TEST(WeightRulerScale, StepsWidthsAndLabels) {
    // The count is the range divided by the step, 225 / 0.1 = 2250, and the width is 8 pixels a
    // step. A start such as 4.4 is not exact in binary, yet 545.6 / 0.1 must still come out as the
    // whole count 5456.
    EXPECT_EQ((RulerScale{25, 250, 0.1}.stepCount()), 2250);
    EXPECT_EQ((RulerScale{25, 250, 0.1}.width()), 18000);
    EXPECT_EQ((RulerScale{55, 550, 0.1}.stepCount()), 4950);
    EXPECT_EQ((RulerScale{4.4, 550, 0.1}.stepCount()), 5456);
    EXPECT_EQ((RulerScale{4.4, 550, 0.1}.width()), 43648);
    EXPECT_EQ((RulerScale{100, 230, 1}.stepCount()), 130);
    // The child's pound scale: majors at 4.4, 5.4, 6.4 read 4, 5, 6.
    for (int major = 0; major < 3; ++major) {
        // The kind depends on the tick's index from the start of the scale, not on its value. That
        // is why majors can stand at 4.4 and 5.4 and need rounded labels.
        EXPECT_EQ(tickKind(major * 10), TickKind::major);
        EXPECT_EQ(std::lround(4.4 + major * 10 * 0.1), 4 + major);
    }
    EXPECT_EQ(tickKind(5), TickKind::medium);
    EXPECT_EQ(tickKind(7), TickKind::minor);
    // The argument is a distance in the ruler's own units, not in pixels. The steps are full
    // strength up to at least 0.45, then 0.35 around a distance of 1, and nothing by 1.3.
    EXPECT_EQ(tickHighlight(0), 1);
    EXPECT_EQ(tickHighlight(0.45), 1);
    EXPECT_EQ(tickHighlight(1), 0.35) << "a height tick next to the value";
    EXPECT_EQ(tickHighlight(1.2), 0.35);
    EXPECT_EQ(tickHighlight(1.3), 0);
}

TEST(WeightRulerScale, AReleaseOffTheGridGlidesAndReportsOnceAtTheEnd) {
    const RulerScale scale{25, 250, 0.1};
    RulerTracker tracker(scale);
    tracker.start();
    // 72.4 is 474 steps from 25, so its offset is 3792 px. Three more pixels are 0.375 of a step
    // and still round back to 72.4.
    const double offset = scale.offsetOf(72.4);
    EXPECT_NEAR(*tracker.update(offset + 3), 72.4, 1e-9);
    EXPECT_FALSE(tracker.update(offset + 3.5)) << "the same grid value reports once";
    // The release is 3 px off the grid, so end asks for a glide and holds back the report. The
    // tracker keeps moving until end is called again at the glide's target, and that second call
    // reports.
    const RulerTracker::End release = tracker.end(offset + 3);
    EXPECT_FALSE(release.report);
    ASSERT_TRUE(release.glideTo);
    EXPECT_NEAR(*release.glideTo, offset, 1e-9);
    EXPECT_TRUE(tracker.moving());
    const RulerTracker::End settled = tracker.end(*release.glideTo);
    EXPECT_NEAR(*settled.report, 72.4, 1e-9);
    EXPECT_FALSE(settled.glideTo);
    EXPECT_FALSE(tracker.moving());

    // A new start allows the same 72.4 to be reported again, here straight from end because
    // nothing is left to glide.
    tracker.start();
    const RulerTracker::End close = tracker.end(offset + 0.4);
    EXPECT_NEAR(*close.report, 72.4, 1e-9) << "within 0.5 px: at once";
    EXPECT_FALSE(close.glideTo);
}

TEST(WeightRulerScale, DragsPastTheEndsAreClampedAndTheOwnerWaitsForTheDrag) {
    const RulerScale scale{25, 250, 0.1};
    RulerTracker tracker(scale);
    tracker.start();
    // Offsets past either end give the nearest end's value, so an overscrolled tape cannot report
    // a weight outside the scale.
    EXPECT_EQ(*tracker.update(-400), 25);
    EXPECT_NEAR(*tracker.update(scale.width() + 400), 250, 1e-9);
    EXPECT_FALSE(tracker.follow(70, 0)) << "no owner move during a drag";
    const RulerTracker::End end = tracker.end(scale.width() + 400);
    // The glide target is clamped as well: it leads back to the tape's end, not to the
    // overscrolled spot.
    EXPECT_NEAR(*end.glideTo, scale.width(), 1e-9);
    // This second end settles the glide. Without it the tracker would still be moving and follow
    // would refuse the owner's value.
    tracker.end(scale.width());
    EXPECT_NEAR(*tracker.follow(70, 0), scale.offsetOf(70), 1e-9);
    // Within half a pixel of its target the tape counts as already there, so follow asks for no
    // move.
    EXPECT_FALSE(tracker.follow(70, scale.offsetOf(70) + 0.4));
}

TEST(WeightRulerScale, AnAbandonedGlideLeavesTheTapeFreeForTheOwnersNextValue) {
    const RulerScale scale{100, 230, 1};
    RulerTracker tracker(scale);
    tracker.start();
    // Given up half way and off the grid, on the way to the default 170.
    tracker.update(scale.offsetOf(150) + 3);
    // abandon ends the movement without a report or a target. Follow can then take the tape from
    // 403 px to 182's offset of 656 px, which it would refuse during a drag or glide.
    tracker.abandon();
    EXPECT_FALSE(tracker.moving());
    EXPECT_NEAR(*tracker.follow(182, scale.offsetOf(150) + 3), scale.offsetOf(182), 1e-9);
    tracker.start();
    const RulerTracker::End end = tracker.end(scale.offsetOf(182));
    EXPECT_EQ(end.report, 182) << "no settling left over from the abandoned glide";
}

TEST_F(English, RelativeDaysAndTheDayLabelCountCalendarDays) {
    const QDate today(2026, 12, 15);
    // Stamped at 23:50 so that counting elapsed 24-hour periods would go wrong: yesterday's entry
    // would be minutes old at today's midnight. The day difference has to come from the dates.
    const auto at = [&](int daysAgo) { return QDateTime(today.addDays(-daysAgo), QTime(23, 50)); };
    // From 7 to 13 days the text stays at one week; later counts round to the nearest week, so 20
    // days (2.86) give 3 and 59 (8.43) give 8. At 60 days it turns into a date.
    const struct {
        int days;
        const char* text;
    } cases[] = {{0, "today"},       {1, "yesterday"},    {6, "6 days ago"},   {7, "a week ago"},
                 {13, "a week ago"}, {20, "3 weeks ago"}, {59, "8 weeks ago"}, {60, "Oct 16"}};
    for (const auto& c : cases)
        EXPECT_EQ(relativeDayRo(at(c.days), today), QString::fromUtf8(c.text)) << c.days;
    EXPECT_EQ(dayLabel(today, today), "Today");
    EXPECT_EQ(dayLabel(today.addDays(-1), today), "Yesterday");
    EXPECT_EQ(dayLabel(today.addDays(-2), today), "Sun, Dec 13");
}

// Weeks are counted in each language's own forms: Arabic's dual among them.
TEST_F(English, WeeksAgoTakeTheLanguagesFormOfTheirCount) {
    const QDate today(2026, 12, 15);
    const auto at = [&](int daysAgo) { return QDateTime(today.addDays(-daysAgo), QTime(12, 0)); };
    // Arabic puts two weeks into a single dual word without a digit, so the count cannot simply be
    // placed before one fixed plural.
    const struct {
        const char* language;
        int days;
        const char* text;
    } cases[] = {{"ar", 14, "قبل أسبوعين"},
                 {"ar", 21, "قبل 3 أسابيع"},
                 {"ro", 14, "acum 2 săptămâni"},
                 {"cs", 35, "před 5 týdny"}};
    for (const auto& c : cases) {
        // Replaces the fixture's English before the call, since relativeDayRo follows the current
        // language and not its own name.
        CurrentLocale::set(QString::fromLatin1(c.language), QString());
        EXPECT_EQ(relativeDayRo(at(c.days), today), QString::fromUtf8(c.text)) << c.language;
    }
}

TEST_F(English, TheReadoutCountsAHundredthPastTheHalfAsAChange) {
    const QDateTime earlier(QDate(2026, 12, 8), QTime(8, 0));
    const QDate today(2026, 12, 15);
    // The difference comes already in the unit passed along, which only labels it: -1.2 with
    // pounds reads 1.2 lb, unconverted. Negative changes carry the true minus sign U+2212, not a
    // hyphen.
    const ChangeChip up = readoutChange(0.4, earlier, today, WeightUnit::kg);
    EXPECT_EQ(up.tone, ChangeTone::up);
    EXPECT_EQ(up.text, "+0.4 kg compared with a week ago");
    EXPECT_EQ(readoutChange(-1.2, earlier, today, WeightUnit::lb).text,
              u"\u22121.2 lb compared with a week ago"_qs);
    // The same 0.05 is no change in the readout but is one in the history, where it rounds to
    // +0.1. The two thresholds differ, so the functions cannot share one.
    const ChangeChip same = readoutChange(0.05, earlier, today, WeightUnit::kg);
    EXPECT_EQ(same.tone, ChangeTone::none);
    EXPECT_EQ(same.text, "Same as a week ago");
    EXPECT_EQ(historyChange(0.05, true, WeightUnit::kg).text, "+0.1 kg")
        << "0.05 counts in the history";
    // In doubles 72.05 - 72.0 comes out slightly under 0.05, so the history's threshold needs a
    // small tolerance. It must stay below 0.001, as 0.049 still counts as no change.
    EXPECT_EQ(historyChange(72.05 - 72.0, false, WeightUnit::kg).tone, ChangeTone::up)
        << "also when the subtraction lands a hair below it";
    EXPECT_TRUE(historyChange(0.049, false, WeightUnit::kg).text.isEmpty());
}

TEST(WeighInRules, HeightsBetweenSixtyAndTwoFiftyOnly) {
    // Both bounds are excluded. "nan" needs its own case because a number parser can accept it,
    // and NaN slips through checks written as "too small or too large".
    EXPECT_FALSE(parseHeight(u"60"_qs));
    EXPECT_FALSE(parseHeight(u"250"_qs));
    EXPECT_FALSE(parseHeight(u"abc"_qs));
    EXPECT_FALSE(parseHeight(QString()));
    EXPECT_FALSE(parseHeight(u"nan"_qs));
    EXPECT_EQ(*parseHeight(u"60.5"_qs), 60.5);
    EXPECT_EQ(*parseHeight(u"175,5"_qs), 175.5);
}

// Builds an entry from the fields these rules read and leaves the others at their defaults. The
// height stays empty unless given, as for a weigh-in without one.
BmiEntry ruleWeighIn(double kg, QDateTime at, std::optional<double> height = std::nullopt) {
    BmiEntry entry;
    entry.weightKg = kg;
    entry.heightCm = height;
    entry.createdAt = std::move(at);
    return entry;
}

TEST(WeighInRules, ThePrimarysHeightComesFromTheSettingsAnothersFromTheNewestEntry) {
    const QDateTime now(QDate(2026, 12, 15), QTime(8, 0));
    // Newest first, the order in which the lookup walks the entries. The newest has no height on
    // purpose: it must be skipped in favour of 170, not end the search.
    const std::vector<BmiEntry> entries{ruleWeighIn(70, now, std::nullopt),
                                        ruleWeighIn(71, now.addDays(-7), 170),
                                        ruleWeighIn(72, now.addDays(-14), 168)};
    // The flag marks the primary person, for whom the settings' height wins over the entries. For
    // anyone else that height is ignored, even when no entry offers another.
    EXPECT_EQ(weighInHeight(entries, true, 175), 175);
    EXPECT_EQ(weighInHeight(entries, true, std::nullopt), 170);
    EXPECT_EQ(weighInHeight(entries, false, 175), 170);
    EXPECT_EQ(weighInHeight({}, false, 175), std::nullopt);
}

// A day whose weigh-in is stamped at its very last second leaves the update
// that same second, and the usual stamp wherever nothing later was weighed.
TEST(WeighInRules, AnUpdateIsStampedAfterTheDaysNewestWithinTheDay) {
    const QDate day(2026, 12, 14);
    const QDateTime now(QDate(2026, 12, 15), QTime(7, 0), Qt::UTC);
    // The usual stamp for a past day is local noon; for today it is the current time.
    const QDateTime noon(day, QTime(12, 0), Qt::LocalTime);
    // One second more would move the update into the next day, so at this point the stamp stays
    // equal to the newest entry's.
    const QDateTime last = day.endOfDay();
    const struct {
        const char* name;
        std::vector<BmiEntry> entries;
        QDate day;
        QDateTime stamped;
    } cases[] = {
        {"no weigh-in that day", {ruleWeighIn(60, noon.addDays(-1))}, day, noon},
        {"one in the morning", {ruleWeighIn(60, noon.addSecs(-3600))}, day, noon},
        {"one at noon itself", {ruleWeighIn(60, noon)}, day, noon.addSecs(1)},
        {"one at the last second", {ruleWeighIn(60, last)}, day, last},
        {"today, weighed earlier", {ruleWeighIn(60, now.addSecs(-60))}, now.date(), now},
        {"today, one ahead of the clock",
         {ruleWeighIn(60, now.addSecs(600))},
         now.date(),
         now.addSecs(601)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weighInTime(c.entries, c.day, now), c.stamped) << c.name;
}

TEST(WeighInCards, TheScaleSharesAndTwelveWeighInsMakeTenPointsAndEightRows) {
    // 65 and 50 are tenths of a BMI point between the band edges 18.5, 25 and 30. The first two
    // shares take 100 of 250, so BMI 25 sits at 0.4 and 24.9 just left of it. Values off the scale
    // are held at 0 and 1.
    EXPECT_EQ(bmiScaleShares(), (std::vector<int>{35, 65, 50, 100}));
    EXPECT_EQ(bmiScalePlace(10), 0);
    EXPECT_EQ(bmiScalePlace(45), 1);
    EXPECT_LT(bmiScalePlace(24.9), 0.4);
    const QDateTime newest(QDate(2026, 12, 15), QTime(8, 0));
    std::vector<BmiEntry> entries;
    // Newest first and half a kilogram heavier for every week back, from 70 to 75.5, so a wrong
    // order or cut-off shows in the numbers.
    for (int i = 0; i < 12; ++i)
        entries.push_back(ruleWeighIn(70 + i * 0.5, newest.addDays(-7 * i)));
    const TrendSummary trend = trendOf(entries, WeightUnit::kg);
    // Asserted rather than expected, because front and back on an empty vector are undefined. The
    // chart takes the newest ten and turns them round, so its change is 70 - 74.5 = -4.5.
    ASSERT_EQ(trend.points.size(), 10u);
    EXPECT_EQ(trend.points.front(), 74.5) << "oldest of the ten first";
    EXPECT_EQ(trend.points.back(), 70);
    EXPECT_EQ(trend.change.tone, ChangeTone::down);
    EXPECT_EQ(trend.change.text, u"\u22124,5 kg"_qs);
    EXPECT_EQ(trend.min, 70);
    EXPECT_EQ(trend.max, 74.5);
    const std::vector<RecentRow> rows = recentRows(entries, WeightUnit::kg);
    ASSERT_EQ(rows.size(), 8u);
    // The eighth row is 73.5 and is compared with the ninth entry's 74, which gets no row itself.
    // Cutting the list to eight before working out the changes would leave this one empty.
    EXPECT_EQ(rows[7].weight, 73.5);
    EXPECT_EQ(rows[7].change.text, u"\u22120,5"_qs) << "the eighth against the ninth";
    // A lone weigh-in has nothing older to compare with, so its change stays empty instead of
    // reading as zero.
    EXPECT_TRUE(recentRows({entries.front()}, WeightUnit::kg)[0].change.text.isEmpty());
}

} // namespace
