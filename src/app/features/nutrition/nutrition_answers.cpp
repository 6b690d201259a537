/*
 * Translates between the nutrition answers' JSON and the model structs. The fromMap functions read
 * member by member and choose what absence means: a default for targets, zero for plain numbers,
 * an empty optional where unknown must stay distinguishable. MealItem::toMap() writes the keys
 * that its fromMap() reads, rounded.
 */
#include "features/nutrition/nutrition_api.h"

#include "models/json_fields.h"

#include <cmath>

namespace zivazivu {

namespace {

// Indexed together with NutritionTargets::ranges, so both must keep the same order.
constexpr const char* kRangeKeys[] = {"protein", "carbs", "fat"};

qint64 integerOr(const boost::json::object& map, std::string_view key, qint64 fallback) {
    return json::optionalInteger(map, key).value_or(fallback);
}

double realOr(const boost::json::object& map, std::string_view key) {
    return json::optionalReal(map, key).value_or(0);
}

// Rounds halves away from zero: 2.25 becomes 22.5, then 23, and ends as 2.3.
double oneDecimal(double value) {
    return std::round(value * 10) / 10;
}

std::optional<QString> trimmedText(const boost::json::object& map, std::string_view key) {
    std::optional<QString> text = json::optionalString(map, key);
    if (text)
        *text = text->trimmed();
    // Text of spaces only counts as absent, so a blank dish leaves mealRecord() without a "name".
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

NutritionTargets NutritionTargets::fromMap(const boost::json::object& map) {
    NutritionTargets targets;
    // The fallback is the value the struct was just initialised with, so the defaults live only in
    // the header: without "kcal" the target stays 2000.
    targets.kcal = integerOr(map, "kcal", targets.kcal);
    targets.proteinG = integerOr(map, "protein_g", targets.proteinG);
    targets.carbsG = integerOr(map, "carbs_g", targets.carbsG);
    targets.fatG = integerOr(map, "fat_g", targets.fatG);
    targets.basis = json::text(map, "basis", targets.basis);
    const boost::json::object ranges = json::objectMember(map, "ranges");
    for (std::size_t i = 0; i < targets.ranges.size(); ++i) {
        const boost::json::object range = json::objectMember(ranges, kRangeKeys[i]);
        EnergyRange& kept = targets.ranges[i];
        // Each bound falls back by itself: a protein range with only "min" 20 becomes 20 to 25.
        kept.min = int(integerOr(range, "min", kept.min));
        kept.max = int(integerOr(range, "max", kept.max));
    }
    return targets;
}

MealItem MealItem::fromMap(const boost::json::object& map) {
    MealItem item;
    item.name = json::text(map, "name", QString());
    // An amount missing from an item reads as 0, unlike the optional totals of MealAnalysis.
    item.grams = realOr(map, "grams");
    item.kcal = realOr(map, "kcal");
    item.proteinG = realOr(map, "protein_g");
    item.carbsG = realOr(map, "carbs_g");
    item.fatG = realOr(map, "fat_g");
    return item;
}

// The rounding happens only on the way out; the fields keep full precision for scaling by
// mealRecord().
boost::json::object MealItem::toMap() const {
    return {{"name", json::toJson(name)},    {"grams", oneDecimal(grams)},
            {"kcal", oneDecimal(kcal)},      {"protein_g", oneDecimal(proteinG)},
            {"carbs_g", oneDecimal(carbsG)}, {"fat_g", oneDecimal(fatG)}};
}

MealAnalysis MealAnalysis::fromMap(const boost::json::object& map) {
    MealAnalysis analysis;
    analysis.analysisId = integerOr(map, "analysis_id", 0);
    analysis.mediaId = integerOr(map, "media_id", 0);
    // Any level other than exactly "detailed" makes the analysis a simple one, and mealRecord()
    // then leaves out macronutrients and items.
    analysis.detailed = json::text(map, "level") == u"detailed";
    analysis.isFood = json::flag(map, "is_food");
    analysis.dish = trimmedText(map, "dish");
    analysis.confidence = realOr(map, "confidence");
    analysis.kcal = realOr(map, "kcal");
    // Left optional, so that an amount the server did not give is saved as null and not as 0 g.
    analysis.proteinG = json::optionalReal(map, "protein_g");
    analysis.carbsG = json::optionalReal(map, "carbs_g");
    analysis.fatG = json::optionalReal(map, "fat_g");
    analysis.grams = json::optionalReal(map, "grams");
    for (const boost::json::object* item : json::objects(map, "items", json::NonObjects::Fail))
        analysis.items.push_back(MealItem::fromMap(*item));
    // Taken as sent, without the trimming that the dish gets.
    analysis.heaviness = json::optionalString(map, "heaviness");
    // "quota" is read and not used: a wrong type still fails the answer.
    if (const boost::json::object quota = json::objectMember(map, "quota"); !quota.empty())
        json::optionalReal(quota, "remaining");
    return analysis;
}

} // namespace zivazivu
