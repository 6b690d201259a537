/*
 * Reads one aggregate of a health metric over a period. Fields it doesn't keep are still read
 * first, so their checks run before anything is stored.
 */
#include "models/health_aggregate.h"

#include "models/json_fields.h"
#include "models/server_time.h"

namespace zivazivu {

QDateTime HealthAggregate::day() const {
    // Uses the date as it stands in the start's own time; where a clock change skips midnight, Qt
    // gives the day's first valid moment.
    return start.date().startOfDay();
}

HealthAggregate HealthAggregate::fromMap(const boost::json::object& map) {
    json::integer(map, "id");
    json::string(map, "period");
    parseServerTime(json::string(map, "period_end"));
    json::optionalReal(map, "tz_offset_min");
    HealthAggregate aggregate;
    aggregate.metric = json::string(map, "metric");
    aggregate.start = parseServerTime(json::string(map, "period_start"));
    // These stay optional so that a missing figure isn't taken for a measured 0.
    aggregate.min = json::optionalReal(map, "min");
    aggregate.avg = json::optionalReal(map, "avg");
    aggregate.max = json::optionalReal(map, "max");
    aggregate.sum = json::optionalReal(map, "sum");
    aggregate.count = json::optionalInteger(map, "count").value_or(0);
    aggregate.unit = json::optionalString(map, "unit").value_or(QString());
    aggregate.source = json::optionalString(map, "source").value_or(QString());
    return aggregate;
}

} // namespace zivazivu
