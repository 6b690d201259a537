/*
 * Thin adapters that pass their arguments on to other readers; only the date parser adds work,
 * trimming the text before the parse and handing the result to localTimeOf.
 */
#include "models/json_reading.h"

#include "models/json_typed_fields.h"
#include "models/local_times.h"

namespace zivazivu::json {

QString toQString(const boost::json::string& s) {
    return fromUtf8(s);
}

boost::json::string fromQString(const QString& s) {
    return toJson(s);
}

std::optional<QString> textForm(const boost::json::object& object, std::string_view key) {
    return text(object, key);
}

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    const std::optional<QDateTime> parsed = parseIsoPlain(text.trimmed());
    if (!parsed)
        return std::nullopt;
    return localTimeOf(*parsed);
}

} // namespace zivazivu::json
