/*
 * Turns one JSON insight into its title and type-checks the members it does not keep.
 */
#include "models/health_insight.h"

#include "models/json_fields.h"

namespace zivazivu {

HealthInsight HealthInsight::fromJson(const boost::json::object& json) {
    json::integer(json, "id");
    json::optionalString(json, "kind");
    json::optionalString(json, "body");
    json::optionalReal(json, "confidence");
    json::optionalString(json, "created_at");
    // A missing or null title becomes an empty string.
    return {json::optionalString(json, "title").value_or(QString())};
}

} // namespace zivazivu
