/*
 * Finds a child's weight, height or BMI percentiles by sex and age in whole months, then places a
 * measured value among them. The three lookups share limits() and differ only in their tables;
 * limitsBand takes the limits found and produces positions from 0 to 1, a status and texts. Weight
 * is compared in kilograms and converted to the chosen unit only for display.
 */
#include "features/weighin/growth_limits.h"

#include "features/weighin/who_tables.h"
#include "l10n/t.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace zivazivu {
namespace {

enum class Sex { boy, girl, unknown };

// Case and surrounding spaces do not matter. A missing or unrecognized gender is not an error but
// leads to the combined limits.
Sex sexOf(const std::optional<QString>& gender) {
    const QString text = gender.value_or(QString()).trimmed().toLower();
    if (text == u"masculin" || text == u"male" || text == u"m")
        return Sex::boy;
    if (text == u"feminin" || text == u"female" || text == u"f")
        return Sex::girl;
    return Sex::unknown;
}

WeightLimits fromRow(const GrowthRow& row, const QString& kind) {
    return {row.p3, row.p15, row.p50, row.p85, row.p97, kind};
}

// The age in months is the row index, so both tables must start at month 0 and the girls' table
// must be at least as long as the boys', whose size is the one checked.
std::optional<WeightLimits> limits(std::optional<QDate> birth, const std::optional<QString>& gender,
                                   QDate today, std::span<const GrowthRow> boys,
                                   std::span<const GrowthRow> girls) {
    if (!birth || !birth->isValid())
        return std::nullopt;
    const int months = monthsOld(*birth, today);
    // A birth date after today gives negative months; an age past the last row has no limits
    // either.
    if (months < 0 || months >= static_cast<int>(boys.size()))
        return std::nullopt;
    const GrowthRow& boy = boys[months];
    const GrowthRow& girl = girls[months];
    switch (sexOf(gender)) {
    case Sex::boy:
        return fromRow(boy, QStringLiteral("boy"));
    case Sex::girl:
        return fromRow(girl, QStringLiteral("girl"));
    case Sex::unknown:
        break;
    }
    // For an unknown sex the range is the wider of both tables and the median is their mean: p3 of
    // 3.0 and 2.8 gives 2.8, medians of 10 and 9 give 9.5.
    return WeightLimits{std::min(boy.p3, girl.p3),   std::min(boy.p15, girl.p15),
                        (boy.p50 + girl.p50) / 2,    std::max(boy.p85, girl.p85),
                        std::max(boy.p97, girl.p97), QStringLiteral("child")};
}

QString groupWord(const QString& kind) {
    const auto t = T();
    if (kind == u"boy")
        return t->wlBoys();
    if (kind == u"girl")
        return t->wlGirls();
    return t->wlChildren();
}

} // namespace

int monthsOld(QDate birth, QDate today) {
    int months = (today.year() - birth.year()) * 12 + (today.month() - birth.month());
    // A month counts only once its day is reached: born on 31 January, a child is 0 months old on
    // 28 February and 1 month old on 1 March.
    if (today.day() < birth.day())
        --months;
    return months;
}

std::optional<WeightLimits> whoWeightLimits(std::optional<QDate> birth,
                                            std::optional<QString> gender, QDate today) {
    return limits(birth, gender, today, kWhoWeightBoys, kWhoWeightGirls);
}

std::optional<WeightLimits> whoHeightLimits(std::optional<QDate> birth,
                                            std::optional<QString> gender, QDate today) {
    return limits(birth, gender, today, kWhoHeightBoys, kWhoHeightGirls);
}

std::optional<WeightLimits> whoBmiLimits(std::optional<QDate> birth, std::optional<QString> gender,
                                         QDate today) {
    return limits(birth, gender, today, kWhoBmiBoys, kWhoBmiGirls);
}

QString whoAgeLabel(QDate birth, QDate today) {
    const int months = monthsOld(birth, today);
    // 23 months are still shown as months; 24 to 35 all give 2 years by integer division.
    if (months > 23)
        return T()->wlYears(months / 12);
    return T()->wlMonths(months);
}

LimitsBandView limitsBand(const WeightLimits& limits, LimitsMeasure measure, double value,
                          WeightUnit unit, const QString& ageLabel) {
    // Only a weight arrives in the user's unit; height and BMI are compared as given.
    const double compared = measure == LimitsMeasure::weight ? toKilograms(value, unit) : value;
    // The scale extends past the limits by 35% of their distance. For p3 = 10 and p97 = 20 it runs
    // from 6.5 to 23.5, which puts p3 at about 0.21 and p97 at about 0.79; a value of 30 is
    // clamped to 1. It needs p97 above p3, or the division has no range.
    const double spread = (limits.p97 - limits.p3) * 0.35;
    const double low = limits.p3 - spread;
    const double high = limits.p97 + spread;
    const auto place = [&](double x) { return std::clamp((x - low) / (high - low), 0.0, 1.0); };
    const auto number = [&](double x) {
        switch (measure) {
        case LimitsMeasure::height:
            return QString::number(static_cast<long long>(std::round(x)));
        case LimitsMeasure::weight:
            return formatWeight(toUnit(x, unit));
        case LimitsMeasure::bmi:
            break;
        }
        return formatWeight(x);
    };

    LimitsBandView view;
    // The status uses the value before clamping, and a value equal to p3 or p97 counts as inside.
    view.status = compared < limits.p3    ? LimitsStatus::below
                  : compared > limits.p97 ? LimitsStatus::above
                                          : LimitsStatus::inside;
    view.p3 = place(limits.p3);
    view.p15 = place(limits.p15);
    view.p50 = place(limits.p50);
    view.p85 = place(limits.p85);
    view.p97 = place(limits.p97);
    view.value = place(compared);
    view.p3Text = number(limits.p3);
    view.p50Text = number(limits.p50);
    view.p97Text = number(limits.p97);
    const auto t = T();
    const QString group = groupWord(limits.kind);
    switch (measure) {
    case LimitsMeasure::weight:
        view.headline = t->wlRange(group, ageLabel, view.p3Text, view.p97Text, unitSuffix(unit));
        break;
    case LimitsMeasure::height:
        view.headline = t->hlRange(group, ageLabel, view.p3Text, view.p97Text);
        break;
    case LimitsMeasure::bmi:
        view.headline = t->bmRange(group, ageLabel, view.p3Text, view.p97Text);
        break;
    }
    return view;
}

QString limitsStatusText(LimitsStatus status) {
    const auto t = T();
    switch (status) {
    case LimitsStatus::below:
        return t->wlBelow();
    case LimitsStatus::above:
        return t->wlAbove();
    case LimitsStatus::inside:
        break;
    }
    return t->wlInside();
}

} // namespace zivazivu
