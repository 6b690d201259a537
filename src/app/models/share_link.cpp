/*
 * Builds a share link from the server's JSON object, with a tolerant reader for its expiry time.
 */
#include "models/share_link.h"

#include "models/json_typed_fields.h"

namespace zivazivu {

namespace {

// A time without zone is UTC; unreadable or missing gives 1 January 1900.
QDateTime linkTime(const boost::json::value* value) {
    if (value) {
        const QString text = json::textForm(*value);
        // "2024-05-01T10:00:00" parses as UTC once the Z is added; a text this makes unparsable is
        // tried again as written.
        if (std::optional<QDateTime> utc = json::parseIsoPlain(text + u'Z'))
            return *utc;
        if (std::optional<QDateTime> asWritten = json::parseIsoPlain(text))
            return *asWritten;
    }
    // A date long past, so an unreadable expiry compares as earlier than now.
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime);
}

} // namespace

ShareLink ShareLink::fromJson(const boost::json::object& map) {
    ShareLink link;
    link.id = json::integer(map, "id");
    link.url = json::text(map, "url", {});
    link.label = json::text(map, "label");
    link.expiresAt = linkTime(json::member(map, "expires_at"));
    link.views = json::optionalInteger(map, "views").value_or(0);
    link.active = json::flag(map, "active");
    return link;
}

} // namespace zivazivu
