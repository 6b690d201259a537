/*
 * Builds the health record for an analysed meal, with every amount scaled to the chosen portion.
 * The level of the analysis decides the data's shape: macronutrients, grams and items for a
 * detailed one, heaviness for a simple one. The analysis itself stays at the full portion.
 */
#include "features/nutrition/meal_record.h"

#include "features/nutrition/nutrition_labels.h"
#include "models/json_fields.h"

#include <cmath>

namespace zivazivu {

namespace {

// An unknown amount becomes JSON null, so it stays distinct from zero. Known ones keep one
// decimal: 12.34 at portion 0.5 is 6.17, stored as 6.2.
boost::json::value scaled(const std::optional<double>& value, double portion) {
    if (!value)
        return nullptr;
    return std::round(*value * portion * 10) / 10;
}

} // namespace

NewHealthRecord mealRecord(const MealAnalysis& analysis, double portion,
                           const QDateTime& mealTime) {
    boost::json::object data;
    if (analysis.dish)
        data["name"] = json::toJson(*analysis.dish);
    data["meal_type"] = json::toJson(mealTypeFor(mealTime.toLocalTime()));
    data["media_id"] = analysis.mediaId;
    data["analysis_id"] = analysis.analysisId;
    data["analysis"] = analysis.detailed ? "detailed" : "simple";
    data["portion"] = portion;
    if (analysis.detailed) {
        data["protein_g"] = scaled(analysis.proteinG, portion);
        data["carbs_g"] = scaled(analysis.carbsG, portion);
        data["fat_g"] = scaled(analysis.fatG, portion);
        data["grams"] = scaled(analysis.grams, portion);
        boost::json::array items;
        // A copy, so the scaling does not reach the analysis and a repeated save starts from the
        // full amounts. toMap() rounds only after the scaling.
        for (MealItem item : analysis.items) {
            item.grams *= portion;
            item.kcal *= portion;
            item.proteinG *= portion;
            item.carbsG *= portion;
            item.fatG *= portion;
            items.push_back(item.toMap());
        }
        data["items"] = std::move(items);
    } else {
        data["heaviness"] = json::orNull(analysis.heaviness);
    }
    NewHealthRecord record;
    record.kind = QStringLiteral("meal");
    record.startAt = mealTime;
    // Whole kcal: 433 at portion 0.75 is 324.75, stored as 325.
    record.value = std::round(analysis.kcal * portion);
    record.unit = QStringLiteral("kcal");
    record.data = std::move(data);
    return record;
}

} // namespace zivazivu
