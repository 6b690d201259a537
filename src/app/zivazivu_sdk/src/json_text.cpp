/*
 * Converts between Boost.JSON values and Qt texts and reads members of an object at several
 * degrees of strictness. The lenient readers turn an unexpected kind into its JSON text or an
 * empty string, while the strict ones throw JsonTypeError naming the member. Most readers that
 * allow a missing member go through one lookup that treats null as absent.
 */
#include "zivazivu_sdk/src/json_text.h"

#include <boost/json/serialize.hpp>

#include <cmath>

namespace zivazivu::sdk {
namespace {

// Being noreturn, it lets integerOrAbsent end in a call to it without a return value.
[[noreturn]] void wrongKind(std::string_view key, std::string_view expected) {
    throw JsonTypeError("\"" + std::string(key) + "\" is not " + std::string(expected));
}

const boost::json::value* present(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    return value && !value->is_null() ? value : nullptr;
}

} // namespace

QString fromJson(const boost::json::string& text) {
    // The length is passed along, so a text with a NUL character inside is not cut there.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

boost::json::string toJson(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QString textForm(const boost::json::value& value) {
    if (value.is_string())
        return fromJson(value.get_string());
    return QString::fromStdString(boost::json::serialize(value));
}

// Never throws for the kind: the number 42 gives "42" and an object its JSON text.
std::optional<QString> optionalText(const boost::json::object& object, std::string_view key) {
    if (const boost::json::value* value = present(object, key))
        return textForm(*value);
    return std::nullopt;
}

// A null member fails like a missing one, since null is not a string.
QString requiredText(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    if (!value || !value->is_string())
        wrongKind(key, "a text");
    return fromJson(value->get_string());
}

// Unlike optionalText, the number 42 gives an empty text here, the same as an absent member.
QString stringOrEmpty(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    return value && value->is_string() ? fromJson(value->get_string()) : QString();
}

std::optional<QString> textOrAbsent(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        wrongKind(key, "a text");
    return fromJson(value->get_string());
}

std::optional<qint64> integerOrAbsent(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = present(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    // Values above INT64_MAX don't fit the result; they match no later case either and end in the
    // throw.
    if (value->is_uint64() && value->get_uint64() <= std::uint64_t(INT64_MAX))
        return static_cast<qint64>(value->get_uint64());
    // The bound lies just under 2^63 (about 9.223e18), because casting a double outside the range
    // of qint64 is undefined. Within it 12.9 gives 12 and -12.9 gives -12.
    if (value->is_double() && std::isfinite(value->get_double()) &&
        std::abs(value->get_double()) < 9.2e18)
        return static_cast<qint64>(std::trunc(value->get_double()));
    wrongKind(key, "a number");
}

// The result refers into `value`, which must outlive it; the same holds for requireArray.
const boost::json::object& requireObject(const boost::json::value& value, std::string_view what) {
    if (!value.is_object())
        throw JsonTypeError(std::string(what) + " is not a JSON object");
    return value.get_object();
}

const boost::json::array& requireArray(const boost::json::value& value, std::string_view what) {
    if (!value.is_array())
        throw JsonTypeError(std::string(what) + " is not a JSON array");
    return value.get_array();
}

} // namespace zivazivu::sdk
