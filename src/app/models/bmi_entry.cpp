/*
 * Converts a weigh-in between JSON and the struct, in which only the weight is required by an
 * explicit check.
 */
#include "models/bmi_entry.h"

#include "models/json_typed_fields.h"
#include "models/server_time.h"

namespace zivazivu {

BmiEntry BmiEntry::fromMap(const boost::json::object& map) {
    BmiEntry entry;
    const std::optional<double> weight = json::optionalReal(map, "weight_kg");
    // The field defaults to 0, so without this a missing weight would pass as 0 kg.
    if (!weight)
        throw TypeFailure("weight_kg: expected a number");
    entry.weightKg = *weight;
    entry.heightCm = json::optionalReal(map, "height_cm");
    entry.bmi = json::optionalReal(map, "bmi");
    entry.createdAt = parseServerTime(json::string(map, "created_at"));
    entry.id = json::optionalWholeInteger(map, "id");
    return entry;
}

// The id and createdAt stay out of the body, and an unknown height or index is omitted, not sent
// as null.
boost::json::object BmiEntry::toJson() const {
    boost::json::object body{{"weight_kg", weightKg}};
    if (heightCm)
        body["height_cm"] = *heightCm;
    if (bmi)
        body["bmi"] = *bmi;
    return body;
}

} // namespace zivazivu
