/*
 * Reads single members of a JSON object under strict or lenient rules and writes optional fields
 * back. The readers start from member(), which makes an absent member and a null one look the
 * same, and then differ in what they do with none and with a wrong type. Failures go through
 * fail(), which names the key in the TypeFailure. The QString readers build on the byte readers,
 * so the type checks for strings sit in one place.
 */
#include "models/json_fields.h"

#include "models/text_reuse.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <utility>

namespace zivazivu::json {
namespace {

// Being noreturn, it can end a branch or a function that must return a value.
[[noreturn]] void fail(std::string_view key, const char* expected) {
    throw TypeFailure(std::string(key) + ": expected " + expected);
}

} // namespace

// The pointer leads into the object and is valid only while the object lives and is not changed.
const Value* member(const Object& object, std::string_view key) {
    const Value* value = object.if_contains(key);
    return value && !value->is_null() ? value : nullptr;
}

qint64 truncatedInteger(const Value& value, std::string_view key) {
    if (value.is_int64())
        return value.get_int64();
    if (value.is_uint64()) {
        // Boost.JSON holds a positive integer too large for int64 as uint64, so the upper bound is
        // checked before the cast.
        if (value.get_uint64() > quint64(std::numeric_limits<qint64>::max()))
            fail(key, "an integer in range");
        return qint64(value.get_uint64());
    }
    if (value.is_double()) {
        // The range is tested before the cast because converting a double that does not fit is
        // undefined. -2.7 gives -2, and -2^63 itself is still accepted.
        const double truncated = std::trunc(value.get_double());
        // 2^63 is exact as a double; anything at or past it does not fit.
        if (!std::isfinite(truncated) || truncated >= 9223372036854775808.0 ||
            truncated < -9223372036854775808.0)
            fail(key, "an integer in range");
        return qint64(truncated);
    }
    fail(key, "a number");
}

qint64 integer(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        fail(key, "a number");
    return truncatedInteger(*value, key);
}

std::optional<qint64> optionalInteger(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    return truncatedInteger(*value, key);
}

double real(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value || !value->is_number())
        fail(key, "a number");
    // Integers are converted as well, and beyond 2^53 they may be rounded.
    return value->to_number<double>();
}

std::optional<double> optionalReal(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_number())
        fail(key, "a number");
    return value->to_number<double>();
}

// The view points into the object's own string, so the object must outlive it.
std::string_view stringBytes(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value || !value->is_string())
        fail(key, "a string");
    return value->get_string();
}

std::optional<std::string_view> optionalStringBytes(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        fail(key, "a string");
    return std::string_view(value->get_string());
}

QString string(const Object& object, std::string_view key) {
    return fromUtf8(stringBytes(object, key));
}

std::optional<QString> optionalString(const Object& object, std::string_view key) {
    const std::optional<std::string_view> bytes = optionalStringBytes(object, key);
    return bytes ? std::optional<QString>(fromUtf8(*bytes)) : std::nullopt;
}

std::optional<QString> nonBlankString(const Object& object, std::string_view key) {
    std::optional<QString> value = optionalString(object, key);
    // Trimming serves the test alone: "  a " comes back with its spaces, "   " gives none.
    if (value && value->trimmed().isEmpty())
        return std::nullopt;
    return value;
}

std::optional<QString> text(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    return textForm(*value);
}

QString text(const Object& object, std::string_view key, const QString& fallback) {
    return text(object, key).value_or(fallback);
}

bool flag(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    // Does not throw: the number 1, the text "true" and a missing member all give false.
    return value && value->is_bool() && value->get_bool();
}

QString textForm(const Value& value) {
    switch (value.kind()) {
    case boost::json::kind::string:
        return fromUtf8(value.get_string());
    case boost::json::kind::int64:
        return QString::number(value.get_int64());
    case boost::json::kind::uint64:
        return QString::number(value.get_uint64());
    case boost::json::kind::double_:
        // Writes the fewest digits that read back as the same double, so 5.0 becomes "5" and 0.1
        // stays "0.1".
        return QString::number(value.get_double(), 'g', QLocale::FloatingPointShortest);
    default:
        return fromUtf8(boost::json::serialize(value));
    }
}

// The pointers lead into the array, so the array must stay alive and unchanged while they are
// used. With Skip the result can be shorter than the array, and positions then no longer
// correspond.
std::vector<const Object*> objects(const boost::json::array& array, NonObjects rule) {
    std::vector<const Object*> result;
    result.reserve(array.size());
    for (const Value& element : array) {
        if (element.is_object())
            result.push_back(&element.get_object());
        else if (rule == NonObjects::Fail)
            throw TypeFailure("list element: expected an object");
    }
    return result;
}

std::vector<const Object*> objects(const Object& object, std::string_view key, NonObjects rule) {
    const Value* value = member(object, key);
    if (!value)
        return {};
    // A wrong type for the member itself fails under both rules; the rule applies to the elements.
    if (!value->is_array())
        fail(key, "an array");
    return objects(value->get_array(), rule);
}

Object objectMember(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return {};
    if (!value->is_object())
        fail(key, "an object");
    return value->get_object();
}

// An empty text is still written as "", since only a missing value becomes null.
Value orNull(const std::optional<QString>& text) {
    return text ? Value(toJson(*text)) : Value(nullptr);
}

Value orNull(const std::optional<qint64>& number) {
    return number ? Value(*number) : Value(nullptr);
}

Value orNull(const std::optional<double>& number) {
    return number ? Value(*number) : Value(nullptr);
}

QString fromUtf8(std::string_view text) {
    return textOf(text);
}

boost::json::string toJson(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The JSON string copies the bytes, so the result does not depend on utf8 after the return.
    return boost::json::string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

} // namespace zivazivu::json
