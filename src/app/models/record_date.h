// The date reader of allergies and vaccinations: only the calendar date of a
// value counts, so a time and zone can never move it to another day.
#pragma once

#include "models/json_fields.h"

#include <QDateTime>

#include <optional>

namespace zivazivu::json {

// The first ten characters of the value's text form as an ISO-8601 date, at
// local midnight; none when absent, empty or unparsable.
std::optional<QDateTime> recordDate(const Object& object, std::string_view key);

} // namespace zivazivu::json
