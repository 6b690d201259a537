/*
 * Builds JSON values that request bodies share.
 */
#include "services/wire_values.h"

#include "models/json_fields.h"
#include "models/server_time.h"

namespace zivazivu::wire {

boost::json::value dateOrNull(const std::optional<QDate>& date) {
    // An unset date becomes an explicit null.
    return date ? boost::json::value(json::toJson(calendarDate(*date))) : boost::json::value();
}

// Order and duplicates are kept; no ids give an empty array.
boost::json::array ids(const std::vector<qint64>& ids) {
    boost::json::array array;
    for (const qint64 id : ids)
        array.emplace_back(id);
    return array;
}

} // namespace zivazivu::wire
