/*
 * Unwraps the typed fields of a document answer into plain values, and reads a marker's revision
 * and texts from such plain fields. An unexpected shape yields an empty object, null, 0 or no
 * text, depending on the function.
 */
#include "core/sync/document_fields.h"

#include <QByteArray>

#include <cmath>

namespace zivazivu {
namespace {

// Expects a wrapper with exactly one member, whose key names the kind: {"integerValue": "42"}
// becomes the number 42. Text that is no integer or exceeds 64 bits, such as
// "9223372036854775808", becomes null.
boost::json::value plainValue(const boost::json::value& typed) {
    if (!typed.is_object() || typed.as_object().size() != 1)
        return nullptr;
    const auto& [kind, value] = *typed.as_object().begin();
    if (kind == "integerValue" && value.is_string()) {
        bool ok = false;
        const qint64 number =
            QByteArray(value.as_string().data(), static_cast<qsizetype>(value.as_string().size()))
                .toLongLong(&ok);
        return ok ? boost::json::value(number) : boost::json::value(nullptr);
    }
    if (kind == "nullValue")
        return nullptr;
    return value;
}

} // namespace

boost::json::object plainDocumentFields(const boost::json::object& document) {
    boost::json::object plain;
    const boost::json::value* fields = document.if_contains("fields");
    if (!fields || !fields->is_object())
        return plain;
    for (const auto& [name, typed] : fields->as_object())
        plain[name] = plainValue(typed);
    return plain;
}

qint64 markerRevision(const boost::json::object& fields) {
    const boost::json::value* value = fields.if_contains("rev");
    if (value && value->is_int64())
        return value->as_int64();
    // A real number outside the range of whole ones has no revision to keep.
    constexpr double kBound = 9223372036854775808.0; // 2^63
    // The cast is defined only within the 64-bit range, hence the strict bound; it truncates
    // towards zero, so 7.9 gives 7 and -7.9 gives -7.
    if (value && value->is_double() && std::isfinite(value->as_double()) &&
        std::abs(value->as_double()) < kBound)
        return static_cast<qint64>(value->as_double());
    return 0;
}

std::optional<QString> markerText(const boost::json::object& fields, std::string_view key) {
    const boost::json::value* value = fields.if_contains(key);
    if (!value || !value->is_string())
        return std::nullopt;
    // Empty text is still text: it comes back as an empty string, not as none.
    return QString::fromUtf8(value->as_string().data(),
                             static_cast<qsizetype>(value->as_string().size()));
}

} // namespace zivazivu
