// The LOINC codes of the vital signs and body measures a record keeps: the
// entry each goes into, its field, and the UCUM units it is read in. The
// platform's readers and the stand-in's FHIR import read observations through
// this one table, so that a code one knows the other knows too.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

namespace zivazivu::loinc {

// A unit a measure is read in, and how a value in it becomes the one kept:
// (value + offset) × scale.
struct Unit {
    std::string_view ucum;
    double offset = 0;
    double scale = 1;
};

// A vital-signs reading, or a weigh-in (body weight, height and BMI).
enum class Keeper { Vitals, WeighIn };

struct Measure {
    std::string_view code;
    Keeper keeper;
    std::string_view field; // of the reading or the weigh-in
    std::span<const Unit> units;
};

inline constexpr Unit kPressure[] = {{"mm[Hg]"}};
inline constexpr Unit kPerMinute[] = {{"/min"}};
inline constexpr Unit kTemperature[] = {{"Cel"}, {"[degF]", -32, 5.0 / 9}};
inline constexpr Unit kSaturation[] = {{"%"}};
inline constexpr Unit kGlucose[] = {{"mg/dL"}, {"mmol/L", 0, 18.016}};
inline constexpr Unit kWeight[] = {{"kg"}, {"g", 0, 0.001}, {"[lb_av]", 0, 0.45359237}};
inline constexpr Unit kHeight[] = {{"cm"}, {"m", 0, 100}, {"[in_i]", 0, 2.54}};
inline constexpr Unit kBodyMassIndex[] = {{"kg/m2"}};

inline constexpr Measure kMeasures[] = {
    {"8480-6", Keeper::Vitals, "bp_sys", kPressure},
    {"8462-4", Keeper::Vitals, "bp_dia", kPressure},
    {"8867-4", Keeper::Vitals, "pulse", kPerMinute},
    {"8310-5", Keeper::Vitals, "temperature", kTemperature},
    {"59408-5", Keeper::Vitals, "spo2", kSaturation},
    {"2708-6", Keeper::Vitals, "spo2", kSaturation},
    {"2339-0", Keeper::Vitals, "glucose", kGlucose},
    {"2345-7", Keeper::Vitals, "glucose", kGlucose},
    {"29463-7", Keeper::WeighIn, "weight_kg", kWeight},
    {"8302-2", Keeper::WeighIn, "height_cm", kHeight},
    {"39156-5", Keeper::WeighIn, "bmi", kBodyMassIndex},
};

// The blood-pressure panels, whose components carry the two pressures.
inline constexpr std::string_view kPressurePanels[] = {"85354-9", "55284-4"};

constexpr const Measure* measureOf(std::string_view code) {
    const auto* found = std::find_if(std::begin(kMeasures), std::end(kMeasures),
                                     [code](const Measure& m) { return m.code == code; });
    return found == std::end(kMeasures) ? nullptr : found;
}

constexpr bool isPressurePanel(std::string_view code) {
    return std::find(std::begin(kPressurePanels), std::end(kPressurePanels), code) !=
           std::end(kPressurePanels);
}

// The value as the entry keeps it; none in a unit the measure is not read
// in. A value without a unit is taken as it stands.
constexpr std::optional<double> keptValue(const Measure& measure, double value,
                                          std::optional<std::string_view> ucum) {
    if (!ucum)
        return value;
    for (const Unit& unit : measure.units)
        if (unit.ucum == *ucum)
            return (value + unit.offset) * unit.scale;
    return std::nullopt;
}

} // namespace zivazivu::loinc
