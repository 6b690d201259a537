/*
 * Reads members by kind with no conversion between kinds, except that list elements may be reals
 * and are truncated. The optional readers look the member up, return none when it is missing and
 * throw through fail on another kind. The required readers call the optional ones and turn none
 * into the same failure. The date readers build on parseIsoPlain and give none for unparsable
 * text.
 */
#include "models/json_typed_fields.h"

#include "core/clock.h"
#include "models/iso_date_time.h"

namespace zivazivu::json {
namespace {

// For the key "age" the message reads: age: expected an integer.
[[noreturn]] void fail(std::string_view key, const char* expected) {
    throw TypeFailure(std::string(key) + ": expected " + expected);
}

} // namespace

std::optional<std::int64_t> optionalWholeInteger(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    // Must come before truncatedInteger, so that a real is refused and not cut to an integer.
    if (!value->is_int64() && !value->is_uint64())
        fail(key, "an integer");
    return truncatedInteger(*value, key);
}

std::int64_t wholeInteger(const Object& object, std::string_view key) {
    const std::optional<std::int64_t> value = optionalWholeInteger(object, key);
    if (!value)
        fail(key, "an integer");
    return *value;
}

std::optional<bool> optionalBool(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_bool())
        fail(key, "a boolean");
    return value->get_bool();
}

bool requiredBool(const Object& object, std::string_view key) {
    const std::optional<bool> value = optionalBool(object, key);
    if (!value)
        fail(key, "a boolean");
    return *value;
}

// Points into the object, which must outlive the use of the result.
const boost::json::array* optionalArray(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return nullptr;
    if (!value->is_array())
        fail(key, "an array");
    return &value->get_array();
}

const Object* optionalObject(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return nullptr;
    if (!value->is_object())
        fail(key, "an object");
    return &value->get_object();
}

std::optional<QDateTime> parseIsoPlain(const QString& text) {
    // The qualifier selects the outer namespace's parser, which returns an IsoDateTime.
    const std::optional<IsoDateTime> parsed = zivazivu::parseIsoDateTime(text);
    if (!parsed)
        return std::nullopt;
    return parsed->designatedOrLocal();
}

std::optional<QDateTime> plainTime(const Object& object, std::string_view key) {
    const std::optional<QString> written = text(object, key);
    return written ? parseIsoPlain(*written) : std::nullopt;
}

QDateTime plainTimeOrNow(const Object& object, std::string_view key) {
    // The argument of value_or is evaluated first, so the clock is read even when the member holds
    // a time.
    return plainTime(object, key).value_or(Clock::instance().now().toLocalTime());
}

QString isoAsHeld(const QDateTime& time) {
    const QString text = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Only a UTC time gets the "Z": 08:30 UTC ends in T08:30:00.000Z, and a local 08:30 in
    // T08:30:00.000.
    return time.timeSpec() == Qt::UTC ? text + u'Z' : text;
}

std::vector<qint64> integers(const Object& object, std::string_view key) {
    std::vector<qint64> result;
    if (const boost::json::array* list = optionalArray(object, key)) {
        result.reserve(list->size());
        // One bad element fails the whole list, with the list's key passed for the error.
        for (const Value& element : *list)
            result.push_back(truncatedInteger(element, key));
    }
    return result;
}

} // namespace zivazivu::json
