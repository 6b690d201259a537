/*
 * Gives QML static access to the nutrition view functions, adding the app's current locale or
 * texts where they need them. It keeps no data of its own: each call computes its result from the
 * arguments.
 */
#include "features/nutrition/nutrition_look.h"

#include "features/nutrition/nutrition_charts.h"
#include "features/nutrition/nutrition_labels.h"
#include "features/nutrition/nutrition_views.h"
#include "l10n/t.h"

namespace zivazivu {

QString NutritionLook::fmtKcal(double value) {
    // The namespace is needed because the member of the same name hides the free function.
    return zivazivu::fmtKcal(value, appLocaleTag());
}

QVariantList NutritionLook::legend(double proteinG, double carbsG, double fatG,
                                   const QVariantList& ranges) {
    return energyLegendView(proteinG, carbsG, fatG, ranges);
}

QString NutritionLook::recommended(const QVariantList& ranges) {
    // The view holds only the ranges, so targetsFromView fills a missing range from the default
    // targets.
    const NutritionTargets targets = targetsFromView({{QStringLiteral("ranges"), ranges}});
    return T()->nuRecommended(rangeText(targets.ranges[0]), rangeText(targets.ranges[1]),
                              rangeText(targets.ranges[2]));
}

QVariantMap NutritionLook::weekBars(const QVariantList& days, const QVariantList& values,
                                    double target) {
    return weekBarsView(days, values, target, appLocaleTag());
}

QVariantMap NutritionLook::dayProgress(double eatenKcal, double afterKcal, double targetKcal) {
    const DayProgressFill fill = dayProgressFill(eatenKcal, afterKcal, targetKcal);
    return {{QStringLiteral("after"), fill.after}, {QStringLiteral("eaten"), fill.eaten}};
}

} // namespace zivazivu

#include "moc_nutrition_look.cpp"
