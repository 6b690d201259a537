/*
 * Builds the QVariant maps and lists that QML draws for targets, the energy legend, the week bars
 * and a meal analysis. Numbers come from the chart geometry and label functions; this code adds
 * the texts, colours, glyphs and tones. nutritionTargetsView and targetsFromView are a pair: the
 * first hands targets to QML, the second reads them back, so their keys must stay the same. Ranges
 * are matched by position, in the order protein, carbs, fat.
 */
#include "features/nutrition/nutrition_views.h"

#include "features/nutrition/nutrition_charts.h"
#include "features/nutrition/nutrition_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "widgets/text_format.h"

#include <QColor>

#include <cmath>

namespace zivazivu {

namespace {

const QColor kAmber(0xF5, 0x9E, 0x0B);
const QColor kGreen(0x10, 0xB9, 0x81);

// Lucide's circled arrows and check.
QVariantMap markView(RangeMark mark) {
    switch (mark) {
    case RangeMark::Below:
        return {{QStringLiteral("mark"), QStringLiteral("below")},
                {QStringLiteral("glyph"), QStringLiteral("\ue078")},
                {QStringLiteral("color"), kAmber}};
    case RangeMark::Above:
        return {{QStringLiteral("mark"), QStringLiteral("above")},
                {QStringLiteral("glyph"), QStringLiteral("\ue07b")},
                {QStringLiteral("color"), kAmber}};
    // Leaves the switch for the return below, so the function has a result on every path.
    case RangeMark::Inside:
        break;
    }
    return {{QStringLiteral("mark"), QStringLiteral("inside")},
            {QStringLiteral("glyph"), QStringLiteral("\ue226")},
            {QStringLiteral("color"), kGreen}};
}

// Each end falls back on its own: an entry with only min 20 and a fallback of 15 to 25 gives 20 to
// 25. An entry that isn't a map converts to an empty one and takes both ends from the fallback.
// The index must not be negative.
EnergyRange rangeOf(const QVariantList& ranges, int index, EnergyRange fallback) {
    if (index >= ranges.size())
        return fallback;
    const QVariantMap range = ranges.at(index).toMap();
    return {range.value(QStringLiteral("min"), fallback.min).toInt(),
            range.value(QStringLiteral("max"), fallback.max).toInt()};
}

// No value gives an empty text, while any value other than the exact "light" or "heavy" reads as
// moderate.
QString heavinessText(const std::optional<QString>& heaviness, const AppLocalizations& t) {
    if (!heaviness)
        return {};
    if (*heaviness == u"light")
        return t.nuLight();
    if (*heaviness == u"heavy")
        return t.nuHeavy();
    return t.nuModerate();
}

} // namespace

QVariantMap nutritionTargetsView(const NutritionTargets& targets) {
    QVariantList ranges;
    for (const EnergyRange& range : targets.ranges)
        ranges.append(
            QVariantMap{{QStringLiteral("min"), range.min}, {QStringLiteral("max"), range.max}});
    // The amounts go out as doubles and are cut back to whole numbers in targetsFromView.
    // isDefault is worked out from the targets and isn't read back.
    return {{QStringLiteral("kcal"), double(targets.kcal)},
            {QStringLiteral("proteinG"), double(targets.proteinG)},
            {QStringLiteral("carbsG"), double(targets.carbsG)},
            {QStringLiteral("fatG"), double(targets.fatG)},
            {QStringLiteral("basis"), targets.basis},
            {QStringLiteral("isDefault"), targets.isDefault()},
            {QStringLiteral("ranges"), ranges}};
}

NutritionTargets targetsFromView(const QVariantMap& view) {
    // Starts from the default targets, so a key missing from the view keeps its default. That is
    // why a caller may pass a map holding nothing but ranges.
    NutritionTargets targets;
    // The conversion drops any fraction: 1999.9 becomes 1999.
    targets.kcal = qint64(view.value(QStringLiteral("kcal"), double(targets.kcal)).toDouble());
    targets.proteinG =
        qint64(view.value(QStringLiteral("proteinG"), double(targets.proteinG)).toDouble());
    targets.carbsG =
        qint64(view.value(QStringLiteral("carbsG"), double(targets.carbsG)).toDouble());
    targets.fatG = qint64(view.value(QStringLiteral("fatG"), double(targets.fatG)).toDouble());
    targets.basis = view.value(QStringLiteral("basis"), targets.basis).toString();
    const QVariantList ranges = view.value(QStringLiteral("ranges")).toList();
    // Three entries are read whatever the list's length; extra ones are ignored and missing ones
    // keep the default range.
    for (int i = 0; i < 3; ++i)
        targets.ranges[std::size_t(i)] = rangeOf(ranges, i, targets.ranges[std::size_t(i)]);
    return targets;
}

QVariantList energyLegendView(double proteinG, double carbsG, double fatG,
                              const QVariantList& ranges) {
    const NutritionTargets defaults;
    // With no grams at all there are no shares to judge, so the rows get an empty mark and a dash
    // instead of three values of 0% marked as below their range.
    const bool any = proteinG + carbsG + fatG > 0;
    const std::array<double, 3> shares = energyShares(proteinG, carbsG, fatG);
    QVariantList rows;
    for (int i = 0; i < 3; ++i) {
        const double share = shares[std::size_t(i)];
        const EnergyRange range = rangeOf(ranges, i, defaults.ranges[std::size_t(i)]);
        // The mark uses the unrounded share and the text the rounded one: with a maximum of 25, a
        // share of 25.3 shows as 25% and is still marked above.
        QVariantMap row = any ? markView(rangeMark(share, range))
                              : QVariantMap{{QStringLiteral("mark"), QString()},
                                            {QStringLiteral("glyph"), QString()},
                                            {QStringLiteral("color"), kAmber}};
        row.insert(QStringLiteral("share"),
                   any ? QString::number(std::round(share)) + u'%' : QStringLiteral("\u2014"));
        rows.append(row);
    }
    return rows;
}

QVariantMap weekBarsView(const QVariantList& days, const QVariantList& values, double target,
                         const QString& localeTag) {
    std::vector<double> kcal;
    for (const QVariant& value : values)
        kcal.push_back(value.toDouble());
    // The loop below indexes heights by value, so the geometry must return one height for each.
    const WeekBarsGeometry geometry = weekBarsGeometry(kcal, target);
    QVariantList bars;
    for (std::size_t i = 0; i < kcal.size(); ++i) {
        // The last value is taken as today, so the lists must run oldest first. Nothing here
        // checks the dates.
        const bool today = i + 1 == kcal.size();
        // With fewer days than values, the extra bars get an invalid date rather than reading past
        // the list.
        const QDate day = i < std::size_t(days.size()) ? days.at(int(i)).toDate() : QDate();
        // Today is tested first and keeps its own tone even above the target. For the other days
        // with a target of 2000, exactly 2000 is plain and 2001 is over.
        const QString tone = today              ? QStringLiteral("today")
                             : kcal[i] > target ? QStringLiteral("over")
                                                : QStringLiteral("plain");
        bars.append(QVariantMap{{QStringLiteral("height"), geometry.heights[i]},
                                {QStringLiteral("tone"), tone},
                                {QStringLiteral("initial"), dayInitial(day, localeTag)},
                                {QStringLiteral("today"), today}});
    }
    // A lineY of -1 tells QML that there is no target line.
    return {{QStringLiteral("bars"), bars},
            {QStringLiteral("lineY"), geometry.targetLineY.value_or(-1)}};
}

QString portionText(std::optional<double> grams, double portion, const QString& localeTag) {
    // With a known weight the portion is shown in grams: 300 g at 1.5 gives 450 g. A missing or
    // zero weight falls through to the multiplier.
    if (grams && *grams > 0)
        return fmtNum(*grams * portion, 0, localeTag) + QStringLiteral(" g");
    // Whole portions get no decimals and others two, so 2 is written as 2 and 1.5 as 1.50, with
    // the locale's separator.
    const int digits = portion == std::floor(portion) ? 0 : 2;
    return QStringLiteral("\u00D7 ") + LocaleFormat(localeTag).number(portion, digits, digits);
}

QVariantMap mealResultView(const MealAnalysis& analysis, double portion,
                           const NutritionTargets& targets, double eatenTodayKcal,
                           const AppLocalizations& t, const QString& localeTag) {
    // The analysis describes a portion of 1, and energy, macros and item grams are each scaled
    // once from it. For 600 kcal at 1.5 with 1200 already eaten, the meal is 900 and the day
    // becomes 2100.
    const double kcal = analysis.kcal * portion;
    const QString kcalText = fmtKcal(kcal, localeTag);
    QVariantList chips;
    if (analysis.detailed)
        for (const MealItem& item : analysis.items)
            chips.append(item.name + QStringLiteral(" \u00B7 ") +
                         fmtNum(item.grams * portion, 0, localeTag) + QStringLiteral(" g"));
    // The fill is clamped for the bar, while afterKcal below keeps the full sum: 2100 against a
    // target of 2000 fills the bar to 1 and still reads 2100.
    const DayProgressFill fill =
        dayProgressFill(eatenTodayKcal, eatenTodayKcal + kcal, double(targets.kcal));
    // Confidence is a fraction shown as a percentage, 0.87 as 87, and 0 or less leaves its text
    // empty. A missing dish name falls back to the general word for meals, and missing macros
    // count as 0.
    return {
        {QStringLiteral("title"), analysis.dish.value_or(t.hdMeals())},
        {QStringLiteral("confidence"), analysis.confidence > 0
                                           ? t.nuSure(int(std::lround(analysis.confidence * 100)))
                                           : QString()},
        {QStringLiteral("detailed"), analysis.detailed},
        {QStringLiteral("kcal"), kcalText},
        {QStringLiteral("proteinG"), analysis.proteinG.value_or(0) * portion},
        {QStringLiteral("carbsG"), analysis.carbsG.value_or(0) * portion},
        {QStringLiteral("fatG"), analysis.fatG.value_or(0) * portion},
        {QStringLiteral("heaviness"), heavinessText(analysis.heaviness, t)},
        {QStringLiteral("portionText"), portionText(analysis.grams, portion, localeTag)},
        {QStringLiteral("chips"), chips},
        {QStringLiteral("dayLine"), t.nuDayAfter(fmtKcal(eatenTodayKcal + kcal, localeTag),
                                                 fmtKcal(double(targets.kcal), localeTag))},
        {QStringLiteral("addLabel"), t.nuAdd(kcalText)},
        {QStringLiteral("eatenKcal"), eatenTodayKcal},
        {QStringLiteral("afterKcal"), eatenTodayKcal + kcal},
        {QStringLiteral("after"), fill.after},
        {QStringLiteral("eaten"), fill.eaten},
        {QStringLiteral("targetKcal"), double(targets.kcal)},
        {QStringLiteral("ranges"), nutritionTargetsView(targets).value(QStringLiteral("ranges"))},
    };
}

} // namespace zivazivu
