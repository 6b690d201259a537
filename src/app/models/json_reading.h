// How one JSON value becomes one field of a model. A value of the wrong
// kind throws JsonReadError naming the key.
#pragma once

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>

namespace zivazivu::json {

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Absent and null both read as missing.
const boost::json::value* member(const boost::json::object& object, std::string_view key);

QString toQString(const boost::json::string& s);
boost::json::string fromQString(const QString& s);

// A number truncated toward zero; throws when missing or not a number.
qint64 integer(const boost::json::object& object, std::string_view key);
std::optional<qint64> optionalInteger(const boost::json::object& object, std::string_view key);
std::optional<QString> optionalString(const boost::json::object& object, std::string_view key);
// A string that is not blank, kept as it is.
std::optional<QString> nonBlankString(const boost::json::object& object, std::string_view key);
// Any value as text (5 → "5", true → "true"); none when missing.
std::optional<QString> textForm(const boost::json::object& object, std::string_view key);
// True only for the literal true.
bool flag(const boost::json::object& object, std::string_view key);
// ISO-8601; a plain date is local midnight, a time without zone local time.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

} // namespace zivazivu::json
