/*
 * Reads display settings from the server's JSON, writes them back and copies them with a new
 * height. The struct's own initial values serve as the defaults, so reading an empty object gives
 * kg, cm, C, notifications on and no height.
 */
#include "services/settings_api.h"

#include "models/json_reading.h"
#include "models/json_typed_fields.h"

namespace zivazivu {

UserSettings UserSettings::fromMap(const boost::json::object& map) {
    // Starts from the defaults, which each value_or below falls back on.
    UserSettings s;
    s.weightUnit = json::textForm(map, "weight_unit").value_or(s.weightUnit);
    s.heightUnit = json::textForm(map, "height_unit").value_or(s.heightUnit);
    s.temperatureUnit = json::textForm(map, "temperature_unit").value_or(s.temperatureUnit);
    s.notifications = json::optionalBool(map, "notifications").value_or(true);
    s.heightCm = json::optionalReal(map, "height_cm");
    return s;
}

boost::json::object UserSettings::toJson() const {
    boost::json::object body{{"weight_unit", json::fromQString(weightUnit)},
                             {"height_unit", json::fromQString(heightUnit)},
                             {"temperature_unit", json::fromQString(temperatureUnit)},
                             {"notifications", notifications}};
    if (heightCm)
        body["height_cm"] = *heightCm;
    return body;
}

UserSettings UserSettings::copyWith(std::optional<double> height) const {
    UserSettings copy = *this;
    // With 180 held, passing none keeps 180, so this method cannot clear a height.
    if (height)
        copy.heightCm = height;
    return copy;
}

} // namespace zivazivu
