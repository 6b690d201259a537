// Reading the platform's JSON: text forms and the failures of a value of
// the wrong kind.
#pragma once

#include <boost/json/value.hpp>

#include <QString>

#include <optional>
#include <stdexcept>

namespace zivazivu::sdk {

// A required value is missing or of another kind.
class JsonTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that should be JSON is not.
class JsonFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString fromJson(const boost::json::string& text);
boost::json::string toJson(const QString& text);

// The value's text form: a string as it is, anything else as JSON.
QString textForm(const boost::json::value& value);
// The member's text form, none when it is absent or null.
std::optional<QString> optionalText(const boost::json::object& object, std::string_view key);
// The member, which must be a string.
QString requiredText(const boost::json::object& object, std::string_view key);
// The member if it is a string, else empty.
QString stringOrEmpty(const boost::json::object& object, std::string_view key);
// The member as a string, none when absent or null; another kind throws.
std::optional<QString> textOrAbsent(const boost::json::object& object, std::string_view key);
// A number truncated, none when absent or null; another kind throws.
std::optional<qint64> integerOrAbsent(const boost::json::object& object, std::string_view key);
const boost::json::object& requireObject(const boost::json::value& value, std::string_view what);
const boost::json::array& requireArray(const boost::json::value& value, std::string_view what);

} // namespace zivazivu::sdk
