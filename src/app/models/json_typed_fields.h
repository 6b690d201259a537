// Readers for fields whose models type them more strictly than the common
// reading rules: integers that must be JSON integers, booleans, raw lists.
#pragma once

#include "models/json_fields.h"

#include <QDateTime>

#include <optional>

namespace zivazivu::json {

// A JSON integer or none; a real (1200.0) or another value fails.
std::optional<std::int64_t> optionalWholeInteger(const Object& object, std::string_view key);
std::int64_t wholeInteger(const Object& object, std::string_view key);
// A JSON boolean or none; another value fails.
std::optional<bool> optionalBool(const Object& object, std::string_view key);
bool requiredBool(const Object& object, std::string_view key);
// The array member or null when absent or null; another value fails.
const boost::json::array* optionalArray(const Object& object, std::string_view key);
// The object member or null when absent or null; another value fails.
const Object* optionalObject(const Object& object, std::string_view key);
// Each element of the list member truncated; absent gives an empty list and
// an element that is not a number fails.
std::vector<qint64> integers(const Object& object, std::string_view key);

// An ISO-8601 text as a plain parse reads it: a time with a designator is
// that instant, one without is local time; none when it does not parse.
std::optional<QDateTime> parseIsoPlain(const QString& text);
// parseIsoPlain of the member's text form; none when absent, null or unparsable.
std::optional<QDateTime> plainTime(const Object& object, std::string_view key);
// plainTime, else the clock's current local time.
QDateTime plainTimeOrNow(const Object& object, std::string_view key);

// ISO-8601 of the time as it is held: a local time without designator, a
// UTC one with "Z"; milliseconds always.
QString isoAsHeld(const QDateTime& time);

} // namespace zivazivu::json
