/*
 * Reads an id from a JSON value by its stored kind, signed, unsigned or text, and gives none for
 * whatever does not fit.
 */
#include "features/home_layout/whole_id.h"

#include <QByteArray>

#include <limits>

namespace zivazivu {

std::optional<qint64> wholeId(const boost::json::value* value) {
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->as_int64();
    if (value->is_uint64()) {
        // A larger number would turn negative in the cast.
        if (value->as_uint64() > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(value->as_uint64());
    }
    if (!value->is_string() || value->as_string().empty())
        return std::nullopt;
    const boost::json::string& s = value->as_string();
    // toLongLong() alone would accept a sign or surrounding spaces, as in "-5" or " 7".
    for (char c : s)
        if (c < '0' || c > '9')
            return std::nullopt;
    // Digits beyond the 64-bit range fail here.
    bool ok = false;
    const qint64 id = QByteArray(s.data(), qsizetype(s.size())).toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace zivazivu
