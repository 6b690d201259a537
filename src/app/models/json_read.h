// How one JSON value of a server answer or a stored record becomes one field
// of a model. A read that cannot be made throws, and with it the whole
// model's fromJson.
#pragma once

#include <boost/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zivazivu::json {

// A value of the wrong JSON type, or a required value that is missing.
class TypeFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that does not parse as what the field holds (a date, a number).
class FormatFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The member, or null when it is absent or JSON null.
const boost::json::value* present(const boost::json::object& map, std::string_view key);

// Any JSON number, truncated toward zero (clamped to the 64-bit range).
qint64 truncated(const boost::json::value& value, std::string_view key);
double real(const boost::json::value& value, std::string_view key);
QString string(const boost::json::value& value, std::string_view key);

// A required member: absent or null fails.
qint64 requiredTruncated(const boost::json::object& map, std::string_view key);
QString requiredString(const boost::json::object& map, std::string_view key);
bool requiredBool(const boost::json::object& map, std::string_view key);

// An optional member: absent or null gives none, another type fails.
std::optional<qint64> optTruncated(const boost::json::object& map, std::string_view key);
// Only a JSON integer (1200.0 fails).
std::optional<qint64> optInteger(const boost::json::object& map, std::string_view key);
std::optional<double> optReal(const boost::json::object& map, std::string_view key);
std::optional<QString> optString(const boost::json::object& map, std::string_view key);
std::optional<bool> optBool(const boost::json::object& map, std::string_view key);
std::optional<QString> optTextForm(const boost::json::object& map, std::string_view key);

// True only for the JSON literal true.
bool flag(const boost::json::object& map, std::string_view key);

// Any JSON value as text: 5 gives "5", 2.0 gives "2.0", true gives "true".
QString textForm(const boost::json::value& value);
QString textForm(const boost::json::object& map, std::string_view key, const QString& fallback);

// The array at key; absent or null gives null, another type fails.
const boost::json::array* optArray(const boost::json::object& map, std::string_view key);
// The object at key; absent or null gives null, another type fails.
const boost::json::object* optObject(const boost::json::object& map, std::string_view key);

// The list at key read through Model::fromJson; absent or null gives an empty
// list. Elements::Strict fails on an element that is not an object, otherwise such
// elements are skipped.
enum class Elements { Strict, SkipOthers };
template <class Model>
std::vector<Model> listOf(const boost::json::object& map, std::string_view key, Elements elements);
template <class Model> std::vector<Model> listOf(const boost::json::array& list, Elements elements);

// Members whose type is only checked, then dropped.
void checkOptInteger(const boost::json::object& map, std::string_view key);
void checkOptString(const boost::json::object& map, std::string_view key);

// ISO-8601 as the server and the stored records write it: a plain date or a
// date with a time ("T" or a space), fractions of a second allowed. A time
// without zone is local; one with "Z" or an offset is a UTC instant.
std::optional<QDateTime> parseIso(const QString& text);
// parseIso, or a format failure.
QDateTime requireIso(const QString& text);

// A UTF-8 view of a JSON string as text, and back.
QString fromJson(const boost::json::string& s);
boost::json::string toJson(const QString& s);
// A nullable text member of a request body.
boost::json::value toJsonOrNull(const std::optional<QString>& s);

template <class Model> std::vector<Model> listOf(const boost::json::array& list, Elements elements) {
    std::vector<Model> models;
    models.reserve(list.size());
    for (const boost::json::value& element : list) {
        if (element.is_object())
            models.push_back(Model::fromJson(element.get_object()));
        else if (elements == Elements::Strict)
            throw TypeFailure("a list element is not an object");
    }
    return models;
}

template <class Model>
std::vector<Model> listOf(const boost::json::object& map, std::string_view key, Elements elements) {
    const boost::json::array* list = optArray(map, key);
    return list ? listOf<Model>(*list, elements) : std::vector<Model>{};
}

} // namespace zivazivu::json
