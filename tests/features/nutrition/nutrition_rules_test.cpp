// The nutrition charts' numbers and labels: the energy split and its range
// marks, the energy format, the meal types, the week bars and the day bar,
// the ring's arcs and the result view of a meal photo at a portion.
#include "features/nutrition/nutrition_charts.h"
#include "features/nutrition/nutrition_labels.h"
#include "features/nutrition/nutrition_views.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace zivazivu;

namespace {

// Energy per gram is 4 for protein and carbs and 9 for fat: 100 + 200 + 90 makes 390 kcal, and 100
// / 390 is 25.6 %. With no positive total the shares are zeros, which avoids a division by zero or
// a share of a negative sum.
TEST(NutritionRules, EnergySharesSplitByFourFourAndNine) {
    const std::array<double, 3> shares = energyShares(25, 50, 10);
    EXPECT_NEAR(shares[0], 25.6, 0.05);
    EXPECT_NEAR(shares[1], 51.3, 0.05);
    EXPECT_NEAR(shares[2], 23.1, 0.05);
    EXPECT_EQ(energyShares(0, 0, 0), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(energyShares(-5, 0, 0), (std::array<double, 3>{0, 0, 0}));
}

TEST(NutritionRules, TheLegendMarksTheUnroundedShareAgainstItsRange) {
    // Taken from the default targets: protein 15 to 25, carbs 45 to 60 and fat 20 to 35 percent.
    const QVariantList ranges = nutritionTargetsView({}).value(QStringLiteral("ranges")).toList();
    // 14.6 % protein rounds to 15 but lies under 15.
    const double protein = 14.6;
    const double carbs = 55.0;
    // Dividing the wanted percentages by 4, 4 and 9 gives grams whose energies add up to 100, so
    // each share comes out as the chosen number. Fat gets the remaining 30.4 %.
    const double fat = (100 - protein - carbs) / 9.0;
    const QVariantList rows = energyLegendView(protein / 4, carbs / 4, fat, ranges);
    ASSERT_EQ(rows.size(), 3);
    // The label says 15% while the mark below says "below": the text is rounded for reading, the
    // comparison uses 14.6.
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("share")), QStringLiteral("15%"));
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("mark")), QStringLiteral("below"));
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("mark")), QStringLiteral("inside"));
    EXPECT_EQ(rows[2].toMap().value(QStringLiteral("mark")), QStringLiteral("inside"));

    // Both ends of a range belong to it: 15 and 25 are inside, a hundredth beyond either is not.
    struct Case {
        double share;
        RangeMark mark;
    } cases[] = {{14.99, RangeMark::Below},
                 {15, RangeMark::Inside},
                 {25, RangeMark::Inside},
                 {25.01, RangeMark::Above}};
    for (const Case& c : cases)
        EXPECT_EQ(rangeMark(c.share, {15, 25}), c.mark) << c.share;

    // Without any energy a share would be meaningless, so a row shows a dash and no mark instead
    // of 0% and "below".
    for (const QVariant& row : energyLegendView(0, 0, 0, ranges)) {
        EXPECT_EQ(row.toMap().value(QStringLiteral("share")), QStringLiteral("\u2014"));
        EXPECT_EQ(row.toMap().value(QStringLiteral("mark")), QString());
    }
}

// Rounding comes before grouping, so 999.6 becomes 1000 and gains a separator. Halves go away from
// zero on both sides: 0.5 gives 1 and -0.5 gives -1. The tag may be a bare language or include a
// country.
TEST(NutritionRules, KcalRoundHalfAwayWithTheLocalesGrouping) {
    struct Case {
        double value;
        const char* tag;
        const char* text;
    } cases[] = {
        {1234.5, "en", "1,235"}, {1234.5, "ro", "1.235"}, {1234.4, "en_US", "1,234"},
        {0.5, "en", "1"},        {-0.5, "en", "-1"},      {999.6, "ro", "1.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fmtKcal(c.value, QString::fromLatin1(c.tag)), QString::fromUtf8(c.text))
            << c.value << " " << c.tag;
}

// Pairs of times sit on either side of each boundary: breakfast starts at 5, lunch at 11, the
// afternoon snack at 16 and dinner at 18. From midnight to 4:59 it is a snack again, so a meal
// after midnight does not count as dinner.
TEST(NutritionRules, AMealTypeFollowsTheLocalHour) {
    struct Case {
        int hour;
        int minute;
        const char* type;
    } cases[] = {{4, 59, "SNACK"},   {5, 0, "BREAKFAST"}, {10, 59, "BREAKFAST"}, {11, 0, "LUNCH"},
                 {15, 59, "LUNCH"},  {16, 0, "SNACK"},    {17, 59, "SNACK"},     {18, 0, "DINNER"},
                 {23, 59, "DINNER"}, {0, 0, "SNACK"}};
    for (const Case& c : cases)
        EXPECT_EQ(mealTypeFor(QDateTime(QDate(2026, 3, 29), QTime(c.hour, c.minute))),
                  QString::fromLatin1(c.type))
            << c.hour << ":" << c.minute;
}

// Unknown and empty types give no label rather than a default, which leaves the fallback text to
// the caller.
TEST(NutritionRules, AMealTypeLabelIgnoresCaseAndKnowsOnlyFourTypes) {
    const auto t = localizationsFor(QLocale(QStringLiteral("en")));
    EXPECT_EQ(mealTypeLabel(QStringLiteral("lunch"), *t), t->nsPranz());
    EXPECT_EQ(mealTypeLabel(QStringLiteral("DINNER"), *t), t->nsCina());
    EXPECT_EQ(mealTypeLabel(QStringLiteral("brunch"), *t), std::nullopt);
    EXPECT_EQ(mealTypeLabel(QString(), *t), std::nullopt);
}

// The target is given headroom: 2000 × 1.15 is 2300, which beats the top day of 2200 and becomes
// the scale. A day of 3000 beats 2300 and sets the scale itself.
TEST(NutritionRules, WeekBarsScaleToTheLargerOfTheTopValueAndTheTargetAndAHalf) {
    const WeekBarsGeometry week = weekBarsGeometry({0, 1800, 2200, 1000, 0, 2100, 900}, 2000);
    EXPECT_DOUBLE_EQ(week.scale, 2300);
    ASSERT_TRUE(week.targetLineY);
    // 18 + 70 × 2000 / 2300 is 78.87: an offset of 18 plus the target's share of the 70 that a
    // full bar measures.
    EXPECT_NEAR(*week.targetLineY, 78.87, 0.01);
    // A day without energy still gets the minimum bar, so it stays visible in the row.
    EXPECT_DOUBLE_EQ(week.heights[0], kWeekBarsMinBar);
    EXPECT_NEAR(week.heights[2], 2200 * 70 / 2300.0, 1e-9);

    const WeekBarsGeometry high = weekBarsGeometry({3000, 1000}, 2000);
    EXPECT_DOUBLE_EQ(high.scale, 3000);
    EXPECT_DOUBLE_EQ(high.heights[0], 70);

    // Nothing to scale by: minimum bars, no line, nothing divided by zero.
    for (const WeekBarsGeometry& zero :
         {weekBarsGeometry({0, 0, 0}, 0), weekBarsGeometry({-10, 0}, 0)}) {
        EXPECT_DOUBLE_EQ(zero.scale, 0);
        EXPECT_FALSE(zero.targetLineY);
        for (double height : zero.heights)
            EXPECT_DOUBLE_EQ(height, kWeekBarsMinBar);
    }
    // The line depends on having a scale, not on having a target. Here the 500 gives a scale, so a
    // line exists, and a target of 0 puts it at the bare offset of 18.
    const WeekBarsGeometry noTarget = weekBarsGeometry({500, 0}, 0);
    ASSERT_TRUE(noTarget.targetLineY);
    EXPECT_DOUBLE_EQ(*noTarget.targetLineY, 18);
    EXPECT_DOUBLE_EQ(noTarget.heights[0], 70);
}

// The last of the seven days counts as today and gets its own tone. Over means strictly more than
// the target: 2001 is over and 2000 is still plain.
TEST(NutritionRules, WeekBarsToneTodayAndTheDaysOverTheTarget) {
    QVariantList days;
    // 23 March 2026 is a Monday, so the initials run from Monday to Sunday.
    for (int d = 23; d <= 29; ++d)
        days.append(QDate(2026, 3, d));
    const QVariantMap view =
        weekBarsView(days, {2100, 0, 1999, 2000, 2001, 0, 300}, 2000, QStringLiteral("en"));
    const QVariantList bars = view.value(QStringLiteral("bars")).toList();
    ASSERT_EQ(bars.size(), 7);
    QStringList tones;
    QString initials;
    for (const QVariant& bar : bars) {
        tones.append(bar.toMap().value(QStringLiteral("tone")).toString());
        initials += bar.toMap().value(QStringLiteral("initial")).toString();
    }
    EXPECT_EQ(tones, (QStringList{"over", "plain", "plain", "plain", "over", "plain", "today"}));
    EXPECT_EQ(initials, QStringLiteral("MTWTFSS"));
    // -1 tells the view that there is no line. The value list is shorter than the seven days here,
    // and the call has to cope with that.
    EXPECT_EQ(weekBarsView(days, {0, 0}, 0, QStringLiteral("en")).value(QStringLiteral("lineY")),
              -1.0);
}

// The language's own narrowest day name: its first grapheme in most, the
// day's own character where every short name starts alike (Chinese "周一").
TEST(NutritionRules, DayInitialsAreTheLanguagesNarrowDayNames) {
    // Offsets count from this Monday, so 2 is Wednesday and 3 is Thursday. The Hindi initial is
    // one grapheme made of two code points; taking a single QChar would lose its vowel sign.
    const QDate monday(2026, 3, 23);
    struct Case {
        const char* tag;
        int offset;
        const char* initial;
    } cases[] = {{"ro", 0, "L"}, {"ro", 3, "J"},  {"en_US", 2, "W"}, {"de", 3, "D"},
                 {"el", 0, "Δ"}, {"hi", 0, "सो"}, {"zh", 0, "一"},   {"zh", 2, "三"}};
    for (const Case& c : cases)
        EXPECT_EQ(dayInitial(monday.addDays(c.offset), QString::fromLatin1(c.tag)),
                  QString::fromUtf8(c.initial))
            << c.tag << " +" << c.offset;
}

// 2100 of 2000 would be 1.05 and is held at 1, and a negative amount eaten is held at 0. A target
// of zero or less empties both fills, whatever was eaten, so there is no division by it.
TEST(NutritionRules, TheDayBarClampsAndDrawsNothingForAZeroTarget) {
    struct Case {
        double eaten;
        double after;
        double target;
        double afterFill;
        double eatenFill;
    } cases[] = {{1500, 2100, 2000, 1, 0.75},
                 {0, 500, 2000, 0.25, 0},
                 {-100, 100, 2000, 0.05, 0},
                 {1500, 2100, 0, 0, 0},
                 {1500, 2100, -5, 0, 0}};
    for (const Case& c : cases) {
        const DayProgressFill fill = dayProgressFill(c.eaten, c.after, c.target);
        EXPECT_DOUBLE_EQ(fill.after, c.afterFill) << c.eaten << "/" << c.target;
        EXPECT_DOUBLE_EQ(fill.eaten, c.eatenFill) << c.eaten << "/" << c.target;
    }
}

// The values take 1/4, 1/2 and 1/4 of the circle. Each arc starts 0.025 rad late and is 0.05 rad
// shorter than its share, which leaves an equal gap on both sides: the first spans π/2 - 0.05.
TEST(NutritionRules, RingArcsLeaveGapsAndDropTinySegments) {
    const std::vector<RingArc> arcs = ringArcs({100, 200, 100});
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_DOUBLE_EQ(arcs[0].start, 0.025);
    EXPECT_NEAR(arcs[0].span, std::numbers::pi / 2 - 0.05, 1e-12);
    EXPECT_NEAR(arcs[1].start, std::numbers::pi / 2 + 0.025, 1e-12);
    EXPECT_NEAR(arcs[2].start, 3 * std::numbers::pi / 2 + 0.025, 1e-12);
    // A segment of 0.05 rad or less is left out but still takes its angle.
    const std::vector<RingArc> tiny = ringArcs({0.5, 100, 0});
    ASSERT_EQ(tiny.size(), 1u);
    // 0.5 of 100.5 is about 0.031 rad, too small to draw. The surviving arc keeps its original
    // index, so colours must be chosen by segment and not by position in the list.
    EXPECT_EQ(tiny[0].segment, 1);
    // The skipped segment's angle is still used up, so this arc starts near 0.056 and not at
    // 0.025.
    EXPECT_GT(tiny[0].start, 0.025);
    EXPECT_TRUE(ringArcs({0, 0, 0}).empty());
}

// Known grams are scaled and shown as a weight: 420 × 0.75 gives 315 g. Missing grams and grams of
// 0 both switch to the factor, which has no decimals when whole and two otherwise, so 0.5 reads as
// 0.50.
TEST(NutritionRules, APortionReadsInGramsElseAsAFactor) {
    struct Case {
        std::optional<double> grams;
        double portion;
        const char* text;
    } cases[] = {{std::nullopt, 1, "\u00D7 1"},
                 {std::nullopt, 1.25, "\u00D7 1.25"},
                 {std::nullopt, 0.5, "\u00D7 0.50"},
                 {std::nullopt, 2, "\u00D7 2"},
                 {0.0, 1.5, "\u00D7 1.50"},
                 {420.0, 0.75, "315 g"},
                 {1400.0, 1, "1,400 g"}};
    for (const Case& c : cases)
        EXPECT_EQ(portionText(c.grams, c.portion, QStringLiteral("en")), QString::fromUtf8(c.text))
            << c.grams.value_or(-1) << " × " << c.portion;
    // The decimal sign follows the locale, here a comma.
    EXPECT_EQ(portionText(std::nullopt, 1.25, QStringLiteral("ro_RO")), u"\u00D7 1,25");
}

// At 0.75, 800 kcal become 600, and with 1500 already eaten the day reaches 2100 of the default
// 2000. The day line gives that real sum, while the bar's "after" is held at 1. Without a dish the
// title is the general word for meals, and the unknown fat draws as 0.
TEST(NutritionRules, TheResultFollowsThePortionAndTheDay) {
    const auto t = localizationsFor(QLocale(QStringLiteral("en")));
    MealAnalysis analysis;
    analysis.detailed = true;
    analysis.isFood = true;
    analysis.kcal = 800;
    analysis.confidence = 0.856;
    analysis.proteinG = 30;
    // The name contains markup on purpose. The chip must hold it letter for letter, so the view
    // data neither strips nor escapes it, and 180 g × 0.75 makes the 135 g beside it.
    analysis.items = {MealItem{QStringLiteral("Rice <b>"), 180, 233, 4.3, 50.4, 0.5}};
    NutritionTargets targets;
    const QVariantMap view =
        mealResultView(analysis, 0.75, targets, 1500, *t, QStringLiteral("en"));
    EXPECT_EQ(view.value(QStringLiteral("title")), t->hdMeals());
    EXPECT_EQ(view.value(QStringLiteral("confidence")), QStringLiteral("86% sure"));
    EXPECT_EQ(view.value(QStringLiteral("kcal")), QStringLiteral("600"));
    EXPECT_DOUBLE_EQ(view.value(QStringLiteral("proteinG")).toDouble(), 22.5);
    EXPECT_DOUBLE_EQ(view.value(QStringLiteral("fatG")).toDouble(), 0);
    EXPECT_EQ(view.value(QStringLiteral("chips")).toList(),
              QVariantList{QStringLiteral("Rice <b> \u00B7 135 g")});
    EXPECT_EQ(view.value(QStringLiteral("dayLine")),
              QStringLiteral("With this meal you reach 2,100 of 2,000 kcal today."));
    EXPECT_EQ(view.value(QStringLiteral("addLabel")), QStringLiteral("Add \u00B7 600 kcal"));
    EXPECT_DOUBLE_EQ(view.value(QStringLiteral("after")).toDouble(), 1);
    EXPECT_DOUBLE_EQ(view.value(QStringLiteral("eaten")).toDouble(), 0.75);

    // Reuses the same analysis with its items still in place, so the empty chips below come from
    // the level and not from missing data. A confidence of 0 means unknown and shows no text, and
    // an unrecognised heaviness reads as moderate.
    analysis.confidence = 0;
    analysis.detailed = false;
    analysis.heaviness = QStringLiteral("enormous");
    const QVariantMap simple = mealResultView(analysis, 1, targets, 0, *t, QStringLiteral("en"));
    EXPECT_EQ(simple.value(QStringLiteral("confidence")), QString());
    EXPECT_EQ(simple.value(QStringLiteral("heaviness")), t->nuModerate());
    EXPECT_TRUE(simple.value(QStringLiteral("chips")).toList().isEmpty());
}

} // namespace
