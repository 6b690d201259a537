/*
 * Converts countries and user preferences between JSON and their structs. Reading keeps a missing
 * preference apart from a set one through optionals, and toJson writes an unset one as null, so
 * the written object has the same keys whatever is set.
 */
#include "services/preferences_api.h"

#include "models/json_reading.h"
#include "models/json_typed_fields.h"

namespace zivazivu {

Country Country::fromJson(const boost::json::object& map) {
    return {json::string(map, "code"), json::string(map, "native_name"), json::string(map, "name")};
}

UserPreferences UserPreferences::fromJson(const boost::json::object& map) {
    // The values are matched by position, so their order must follow the struct; two swapped texts
    // would still compile.
    return {json::optionalString(map, "preferred_language"),
            json::optionalString(map, "country"),
            json::optionalString(map, "nationality"),
            json::optionalBool(map, "terms_accepted"),
            json::optionalString(map, "phone"),
            json::optionalString(map, "phone_country"),
            json::flag(map, "phone_verified")};
}

boost::json::object UserPreferences::toJson() const {
    // An unset preferredLanguage becomes "preferred_language": null, while "ro" is written as
    // text.
    const auto text = [](const std::optional<QString>& v) {
        return v ? boost::json::value(json::fromQString(*v)) : boost::json::value(nullptr);
    };
    return {{"preferred_language", text(preferredLanguage)},
            {"country", text(country)},
            {"nationality", text(nationality)},
            {"terms_accepted",
             termsAccepted ? boost::json::value(*termsAccepted) : boost::json::value(nullptr)},
            {"phone", text(phone)},
            {"phone_country", text(phoneCountry)},
            {"phone_verified", phoneVerified}};
}

} // namespace zivazivu
