// The reading rules of the service models: how one member of a JSON object
// becomes one field. A read that fails throws TypeFailure.
#pragma once

#include "models/read_failure.h"

#include <boost/json.hpp>

#include <QString>

#include <QtGlobal>
#include <optional>
#include <string_view>
#include <vector>

namespace zivazivu::json {

using Object = boost::json::object;
using Value = boost::json::value;

// The member, or null when it is absent or JSON null.
const Value* member(const Object& object, std::string_view key);

// A JSON number truncated toward zero; throws when it is none or out of range.
qint64 truncatedInteger(const Value& value, std::string_view key);

// integer: a number; absent, null or any other value fails.
qint64 integer(const Object& object, std::string_view key);
// optional integer: a number or none; another value fails.
std::optional<qint64> optionalInteger(const Object& object, std::string_view key);
// A JSON number as a real; absent, null or another value fails.
double real(const Object& object, std::string_view key);
// optional real: a number or none; another value fails.
std::optional<double> optionalReal(const Object& object, std::string_view key);
// string: a JSON string, unchanged; absent, null or another value fails.
QString string(const Object& object, std::string_view key);
// optional string: a JSON string or none; another value fails.
std::optional<QString> optionalString(const Object& object, std::string_view key);
// The UTF-8 bytes of a string or optional string, for readers that parse
// them further; the same rules as string and optionalString.
std::string_view stringBytes(const Object& object, std::string_view key);
std::optional<std::string_view> optionalStringBytes(const Object& object, std::string_view key);
// non-blank string: none also for a text that is empty after trimming; the
// text is kept untrimmed; another value fails.
std::optional<QString> nonBlankString(const Object& object, std::string_view key);
// text form: any value turned into its text; none when absent or null.
std::optional<QString> text(const Object& object, std::string_view key);
QString text(const Object& object, std::string_view key, const QString& fallback);
// flag: true only for the literal true.
bool flag(const Object& object, std::string_view key);

// The text of any JSON value: a string unchanged, 5 as "5", true as "true",
// null as "null", arrays and objects as compact JSON.
QString textForm(const Value& value);

enum class NonObjects { Skip, Fail };

// The objects of a list member: none or null give an empty list, a value
// that is not an array fails; elements that are not objects are skipped or
// fail the read.
std::vector<const Object*> objects(const Object& object, std::string_view key, NonObjects rule);
// The same for a whole answer that is a JSON array.
std::vector<const Object*> objects(const boost::json::array& array, NonObjects rule);

// A member that is a JSON object, copied; none or null give an empty object
// and another value fails.
Object objectMember(const Object& object, std::string_view key);

// A field written back: its value, or JSON null when it has none.
Value orNull(const std::optional<QString>& text);
Value orNull(const std::optional<qint64>& number);
Value orNull(const std::optional<double>& number);

// Shared with an equal text of the same list read (TextReuse).
QString fromUtf8(std::string_view text);
boost::json::string toJson(const QString& text);

} // namespace zivazivu::json
