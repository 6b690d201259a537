// The forgiving readers of the health-record entries: numbers may come as
// texts and dates as texts with or without a time. They never fail.
#pragma once

#include "models/json_fields.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace zivazivu::json {

// An integer unchanged; any other value's text parsed as a decimal integer;
// absent, null, a real or an unparsable text give 0.
qint64 lenientInteger(const Object& object, std::string_view key);
// None when the member is absent or null, else lenientInteger.
std::optional<qint64> lenientOptionalInteger(const Object& object, std::string_view key);
// A number as a real; a text with "," read as "."; anything else none.
std::optional<double> lenientReal(const Object& object, std::string_view key);
// A non-empty ISO-8601 text; a time without designator is local time.
std::optional<QDateTime> lenientDate(const Object& object, std::string_view key);
// An array read element by element as lenient integers, zeros dropped;
// anything else an empty list.
std::vector<qint64> lenientIdList(const Object& object, std::string_view key);

// The lenient integer of one value.
qint64 lenientInteger(const Value& value);

} // namespace zivazivu::json
