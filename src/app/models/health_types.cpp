/*
 * Ties the phone's data types to their group, their way of being kept and their server key, and
 * answers lookups on that table. healthKeys scans the rows for one group and one or more ways of
 * keeping, and collects the server keys. HealthGroupKey turns a group into its text and back
 * through a second table that follows the order of the enum. Both tables are constant, so the
 * functions share no changing state and can be called in any order.
 */
#include "models/health_types.h"

#include <algorithm>

namespace zivazivu {

// Several rows may share a key: ten rows map to "sleep", four to "headache", and two each to
// "distance" and "walking_speed". The factor takes the platform value to the unit beside it: a
// height of 1.8 with factor 100 is 180 cm, and water of 0.25 with factor 1000 is 250 ml. Row order
// matters, since healthKeys returns keys in it. The size must match the rows: one row too many
// does not compile, but one too few leaves a zeroed row at the end, which counts as a heart type
// kept every4h with an empty key.
const std::array<HealthTypeSpec, 70> kHealthTypes{{
    {"heart rate", HealthGroup::heart, HealthKeep::every4h, "heart_rate", "bpm", 1},
    {"resting heart rate", HealthGroup::heart, HealthKeep::dailyAvg, "resting_heart_rate", "bpm",
     1},
    {"walking heart rate", HealthGroup::heart, HealthKeep::dailyAvg, "walking_heart_rate", "bpm",
     1},
    {"heart-rate variability, SDNN", HealthGroup::heart, HealthKeep::dailyAvg, "hrv_sdnn", "ms", 1},
    {"heart-rate variability, RMSSD", HealthGroup::heart, HealthKeep::dailyAvg, "hrv_rmssd", "ms",
     1},
    {"high heart rate event", HealthGroup::heart, HealthKeep::record, "high_heart_rate_event",
     "bpm", 1},
    {"low heart rate event", HealthGroup::heart, HealthKeep::record, "low_heart_rate_event", "bpm",
     1},
    {"irregular heart rhythm event", HealthGroup::heart, HealthKeep::record,
     "irregular_rhythm_event", "", 1},
    {"atrial fibrillation burden", HealthGroup::heart, HealthKeep::record, "afib_burden", "%", 1},
    {"electrocardiogram", HealthGroup::heart, HealthKeep::record, "ecg", "bpm", 1},
    {"blood oxygen", HealthGroup::respiratory, HealthKeep::every4h, "spo2", "%", 1},
    {"respiratory rate", HealthGroup::respiratory, HealthKeep::every4h, "respiratory_rate", "rpm",
     1},
    {"forced expiratory volume", HealthGroup::respiratory, HealthKeep::record, "fev1", "l", 1},
    {"peripheral perfusion index", HealthGroup::respiratory, HealthKeep::record, "perfusion_index",
     "%", 1},
    {"systolic blood pressure", HealthGroup::vitals, HealthKeep::special, "bp_sys", "mmHg", 1},
    {"diastolic blood pressure", HealthGroup::vitals, HealthKeep::special, "bp_dia", "mmHg", 1},
    {"blood glucose", HealthGroup::vitals, HealthKeep::special, "glucose", "mg/dL", 1},
    {"body temperature", HealthGroup::vitals, HealthKeep::special, "temperature", "°C", 1},
    {"insulin delivery", HealthGroup::vitals, HealthKeep::record, "insulin", "iu", 1},
    {"weight", HealthGroup::body, HealthKeep::special, "weight_kg", "kg", 1},
    {"height", HealthGroup::body, HealthKeep::special, "height_cm", "cm", 100},
    {"body fat percentage", HealthGroup::body, HealthKeep::record, "body_fat", "%", 1},
    {"lean body mass", HealthGroup::body, HealthKeep::record, "lean_mass", "kg", 1},
    {"body-mass index from a device", HealthGroup::body, HealthKeep::record, "bmi_device", "kg/m2",
     1},
    {"body water mass", HealthGroup::body, HealthKeep::record, "body_water", "kg", 1},
    {"waist circumference", HealthGroup::body, HealthKeep::record, "waist", "cm", 100},
    {"sleep session", HealthGroup::sleep, HealthKeep::special, "sleep", "min", 1},
    {"in bed", HealthGroup::sleep, HealthKeep::special, "sleep", "min", 1},
    {"asleep", HealthGroup::sleep, HealthKeep::special, "sleep", "min", 1},
    {"awake", HealthGroup::sleep, HealthKeep::special, "sleep", "min", 1},
    {"awake in bed", HealthGroup::sleep, HealthKeep::special, "sleep", "min", 1},
    {"deep sleep", HealthGroup::sleep, HealthKeep::special, "sleep", "min", 1},
    {"REM sleep", HealthGroup::sleep, HealthKeep::special, "sleep", "min", 1},
    {"light sleep", HealthGroup::sleep, HealthKeep::special, "sleep", "min", 1},
    {"out of bed", HealthGroup::sleep, HealthKeep::special, "sleep", "min", 1},
    {"sleep, stage unknown", HealthGroup::sleep, HealthKeep::special, "sleep", "min", 1},
    {"steps", HealthGroup::activity, HealthKeep::special, "steps", "count", 1},
    {"walking and running distance", HealthGroup::activity, HealthKeep::dailySum, "distance", "m",
     1},
    {"distance increment", HealthGroup::activity, HealthKeep::dailySum, "distance", "m", 1},
    {"active energy burned", HealthGroup::activity, HealthKeep::dailySum, "active_energy", "kcal",
     1},
    {"basal energy burned", HealthGroup::activity, HealthKeep::dailySum, "basal_energy", "kcal", 1},
    {"total energy burned", HealthGroup::activity, HealthKeep::dailySum, "total_energy", "kcal", 1},
    {"flights climbed", HealthGroup::activity, HealthKeep::dailySum, "flights", "count", 1},
    {"exercise time", HealthGroup::activity, HealthKeep::dailySum, "exercise_min", "min", 1},
    {"stand time (Apple Health)", HealthGroup::activity, HealthKeep::dailySum, "stand_min", "min",
     1},
    {"move time (Apple Health)", HealthGroup::activity, HealthKeep::dailySum, "move_min", "min", 1},
    {"walking speed", HealthGroup::activity, HealthKeep::dailyAvg, "walking_speed", "m/s", 1},
    {"speed", HealthGroup::activity, HealthKeep::dailyAvg, "walking_speed", "m/s", 1},
    {"workout", HealthGroup::activity, HealthKeep::record, "workout", "min", 1},
    {"water", HealthGroup::nutrition, HealthKeep::dailySum, "water_ml", "ml", 1000},
    {"dietary energy", HealthGroup::nutrition, HealthKeep::dailySum, "dietary_energy", "kcal", 1},
    {"protein", HealthGroup::nutrition, HealthKeep::dailySum, "protein", "g", 1},
    {"carbohydrates", HealthGroup::nutrition, HealthKeep::dailySum, "carbs", "g", 1},
    {"fat", HealthGroup::nutrition, HealthKeep::dailySum, "fat", "g", 1},
    {"fibre", HealthGroup::nutrition, HealthKeep::dailySum, "fiber", "g", 1},
    {"sugar", HealthGroup::nutrition, HealthKeep::dailySum, "sugar", "g", 1},
    {"caffeine", HealthGroup::nutrition, HealthKeep::dailySum, "caffeine", "mg", 1},
    {"sodium", HealthGroup::nutrition, HealthKeep::dailySum, "sodium", "mg", 1},
    {"meal (nutrition entry)", HealthGroup::nutrition, HealthKeep::record, "meal", "kcal", 1},
    {"menstruation flow", HealthGroup::cycle, HealthKeep::record, "menstruation", "", 1},
    {"headache, unspecified", HealthGroup::other, HealthKeep::record, "headache", "", 1},
    {"headache, mild", HealthGroup::other, HealthKeep::record, "headache", "", 1},
    {"headache, moderate", HealthGroup::other, HealthKeep::record, "headache", "", 1},
    {"headache, severe", HealthGroup::other, HealthKeep::record, "headache", "", 1},
    {"mindfulness", HealthGroup::other, HealthKeep::record, "mindfulness", "min", 1},
    {"audiogram", HealthGroup::other, HealthKeep::record, "audiogram", "", 1},
    {"UV index", HealthGroup::other, HealthKeep::record, "uv_index", "index", 1},
    {"sex", HealthGroup::profile, HealthKeep::special, "sex", "", 1},
    {"birth date", HealthGroup::profile, HealthKeep::special, "birth_date", "", 1},
    {"blood type", HealthGroup::profile, HealthKeep::special, "blood_type", "", 1},
}};

namespace {

// Indexed by the value of HealthGroup, so the order here must be that of the enum; swapping two
// names would swap the groups in both directions. A new group needs its name at the same position
// and a larger size.
constexpr std::array<std::string_view, 10> kGroupNames{"heart", "respiratory", "vitals",    "body",
                                                       "sleep", "activity",    "nutrition", "cycle",
                                                       "other", "profile"};

} // namespace

// The enum value is the index, with no bounds check, so the group must be one of the declared
// enumerators: vitals has the value 2 and gives "vitals". The names are plain ASCII, which Latin-1
// decodes unchanged.
QString HealthGroupKey::name(HealthGroup group) {
    const std::string_view text = kGroupNames[std::size_t(group)];
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The reverse of name(): the position of the matching text is cast back to the enum, so "sleep" at
// index 4 becomes HealthGroup::sleep. "Sleep", "sleep " and an empty text match no entry and give
// none.
std::optional<HealthGroup> HealthGroupKey::parse(const QString& text) {
    for (std::size_t i = 0; i < kGroupNames.size(); ++i) {
        if (text == QLatin1String(kGroupNames[i].data(), qsizetype(kGroupNames[i].size())))
            return HealthGroup(i);
    }
    return std::nullopt;
}

// The braces choose the overload below, because a braced argument prefers an initializer_list
// parameter. Without them this function would call itself without end.
std::vector<std::string_view> healthKeys(HealthGroup group, HealthKeep keep) {
    return healthKeys(group, {keep});
}

// The views point at the string literals of the table, which last as long as the program, so
// callers may keep them. An empty list of keeps, or a group with no type kept that way, gives an
// empty result: cycle with dailySum has no row.
std::vector<std::string_view> healthKeys(HealthGroup group,
                                         std::initializer_list<HealthKeep> keeps) {
    std::vector<std::string_view> keys;
    for (const HealthTypeSpec& spec : kHealthTypes) {
        // The last search drops a key that an earlier row already gave and keeps the order of
        // first appearance, which a set would lose. For activity and dailySum nine rows match, but
        // the two distance rows share a key, so eight keys come out. Both searches are linear,
        // which is cheap for lists this short.
        if (spec.group == group &&
            std::find(keeps.begin(), keeps.end(), spec.keep) != keeps.end() &&
            std::find(keys.begin(), keys.end(), spec.key) == keys.end())
            keys.push_back(spec.key);
    }
    return keys;
}

} // namespace zivazivu
