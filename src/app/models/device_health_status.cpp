/*
 * Turns the server's account of the phone's health link into a status, and adds up its data
 * points. Times all pass through parse(), which yields nothing for an unreadable value, so one bad
 * time doesn't spoil the rest.
 */
#include "models/device_health_status.h"

#include "models/json_fields.h"
#include "models/json_typed_fields.h"
#include "models/server_time.h"

#include <limits>

namespace zivazivu {

// Counts that add up past a whole number's range stop at its end.
qint64 DeviceHealthStatus::total() const {
    qint64 sum = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The "profile" key is tested first, so its count never reaches the sum. An overflow needs
        // two numbers of the same sign, so the sign of the added count tells which end was passed:
        // adding 5 to the maximum less 1 returns the maximum at once, whatever counts follow.
        if (it.key() != u"profile" && __builtin_add_overflow(sum, it.value(), &sum))
            return it.value() < 0 ? std::numeric_limits<qint64>::min()
                                  : std::numeric_limits<qint64>::max();
    }
    return sum;
}

std::optional<QDateTime> DeviceHealthStatus::parse(const boost::json::value* value) {
    if (!value || !value->is_string() || value->get_string().empty())
        return std::nullopt;
    return serverTimeIfReadable(value);
}

DeviceHealthStatus DeviceHealthStatus::fromMap(const boost::json::object& map) {
    DeviceHealthStatus status;
    const boost::json::value* connected = json::member(map, "connected");
    // Only a JSON true counts as connected; an absent member or another type means false.
    status.connected = connected && connected->is_bool() && connected->get_bool();
    status.provider = json::optionalString(map, "provider");
    status.deviceId = json::optionalInteger(map, "device_id");
    status.status = json::optionalString(map, "status");
    status.lastSyncAt = parse(json::member(map, "last_sync_at"));
    if (const boost::json::array* groups = json::optionalArray(map, "groups_enabled")) {
        for (const boost::json::value& group : *groups)
            status.groupsEnabled.append(json::textForm(group));
    }
    if (const boost::json::object* lastSync = json::optionalObject(map, "last_sync")) {
        for (const auto& [key, value] : *lastSync) {
            // A group with an unreadable time is left out of the map, so a key found there has a
            // time.
            if (const std::optional<QDateTime> time = parse(&value))
                status.lastSync.insert(json::fromUtf8(key), *time);
        }
    }
    if (const boost::json::object* consent = json::optionalObject(map, "consent"))
        status.consent = *consent;
    if (const boost::json::object* counts = json::optionalObject(map, "counts")) {
        for (const auto& [key, value] : *counts) {
            const std::string_view name = key;
            status.counts.insert(json::fromUtf8(name), json::truncatedInteger(value, name));
        }
    }
    return status;
}

} // namespace zivazivu
