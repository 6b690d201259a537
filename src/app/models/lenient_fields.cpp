/*
 * Reads members without failing on an unexpected kind: what cannot be used becomes 0, none or an
 * empty list. The integer readers share one converter for single values, and the id list relies on
 * its 0 to drop unusable elements.
 */
#include "models/lenient_fields.h"

#include "models/json_typed_fields.h"

#include <limits>

namespace zivazivu::json {

qint64 lenientInteger(const Value& value) {
    if (value.is_int64())
        return value.get_int64();
    // Out of range gives 0 and is not clamped, so no wrong number appears.
    if (value.is_uint64())
        return value.get_uint64() <= quint64(std::numeric_limits<qint64>::max())
                   ? qint64(value.get_uint64())
                   : 0;
    // Reals give 0 even when whole: 5.0 is not read as 5.
    if (value.is_null() || value.is_double())
        return 0;
    bool ok = false;
    // " 12 " gives 12, but "12.5" does not parse and gives 0.
    const qint64 parsed = textForm(value).trimmed().toLongLong(&ok, 10);
    return ok ? parsed : 0;
}

qint64 lenientInteger(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    return value ? lenientInteger(*value) : 0;
}

// Missing gives none, but a present, unreadable value gives 0.
std::optional<qint64> lenientOptionalInteger(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    return lenientInteger(*value);
}

std::optional<double> lenientReal(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_number())
        return value->to_number<double>();
    if (!value->is_string())
        return std::nullopt;
    bool ok = false;
    // A decimal comma is accepted: "5,4" gives 5.4. "1,234.5" becomes "1.234.5" and gives none.
    const double parsed = fromUtf8(value->get_string()).trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional(parsed) : std::nullopt;
}

std::optional<QDateTime> lenientDate(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value || !value->is_string() || value->get_string().empty())
        return std::nullopt;
    return parseIsoPlain(fromUtf8(value->get_string()));
}

std::vector<qint64> lenientIdList(const Object& object, std::string_view key) {
    const Value* value = member(object, key);
    if (!value || !value->is_array())
        return {};
    std::vector<qint64> ids;
    for (const Value& element : value->get_array())
        if (const qint64 id = lenientInteger(element))
            ids.push_back(id);
    return ids;
}

} // namespace zivazivu::json
