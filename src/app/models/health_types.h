// The vocabulary of device data: the groups the phone sorts its data types
// into, how the server keeps each type, and the catalogue of the types.
#pragma once

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace zivazivu {

// In the order of the devices screen; on the wire a group is its name.
enum class HealthGroup {
    heart,
    respiratory,
    vitals,
    body,
    sleep,
    activity,
    nutrition,
    cycle,
    other,
    profile
};

// Aggregates over 4 hours, per-day averages, per-day sums, single records,
// or none of these.
enum class HealthKeep { every4h, dailyAvg, dailySum, record, special };

struct HealthTypeSpec {
    std::string_view type; // the phone platform's data type
    HealthGroup group;
    HealthKeep keep;
    std::string_view key;  // the server's record kind or aggregate metric
    std::string_view unit; // empty where the type has none
    double factor;         // platform value → server unit
};

extern const std::array<HealthTypeSpec, 70> kHealthTypes;

namespace HealthGroupKey {
QString name(HealthGroup group);
// The group named exactly so (case-sensitive), or none.
std::optional<HealthGroup> parse(const QString& text);
} // namespace HealthGroupKey

// The server keys of a group's types kept one way, each once, in catalogue order.
std::vector<std::string_view> healthKeys(HealthGroup group, HealthKeep keep);
// The same for the types kept any of the given ways.
std::vector<std::string_view> healthKeys(HealthGroup group,
                                         std::initializer_list<HealthKeep> keeps);

} // namespace zivazivu
