// What the nutrition QML shows, as plain maps and lists.
#pragma once

#include "features/nutrition/nutrition_api.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace zivazivu {

class AppLocalizations;

// {kcal, proteinG, carbsG, fatG, basis, isDefault, ranges: [{min, max}] × 3}.
QVariantMap nutritionTargetsView(const NutritionTargets& targets);
// The reverse; members that are missing keep the default targets' values.
NutritionTargets targetsFromView(const QVariantMap& view);

// The legend rows of protein, carbs and fat: {share: "26%" or "—", mark:
// "below", "inside", "above" or "" when there is no energy, and the mark's
// glyph and colour}.
QVariantList energyLegendView(double proteinG, double carbsG, double fatG,
                              const QVariantList& ranges);

// {bars: [{height, tone: "today" | "over" | "plain", initial, today}],
//  lineY: above the bottom, or -1 for none}.
QVariantMap weekBarsView(const QVariantList& days, const QVariantList& values, double target,
                         const QString& localeTag);

// "1,234 g" when the analysis has grams, else "× 1", "× 0.75", "× 1.50".
QString portionText(std::optional<double> grams, double portion, const QString& localeTag);

// The result view at a portion: {title, confidence ("" for none),
// detailed, kcal, proteinG, carbsG, fatG, heaviness ("" for none),
// portionText, chips [text], dayLine, addLabel, eatenKcal, afterKcal, after,
// eaten (the day bar's fills), targetKcal, ranges}.
QVariantMap mealResultView(const MealAnalysis& analysis, double portion,
                           const NutritionTargets& targets, double eatenTodayKcal,
                           const AppLocalizations& t, const QString& localeTag);

} // namespace zivazivu
