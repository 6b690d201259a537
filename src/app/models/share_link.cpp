#include "models/share_link.h"

#include "models/json_read.h"

namespace zivazivu {

namespace {

// A time without zone is UTC; unreadable or missing gives 1 January 1900.
QDateTime linkTime(const boost::json::value* value) {
    if (value) {
        const QString text = json::textForm(*value);
        if (std::optional<QDateTime> utc = json::parseIso(text + u'Z'))
            return *utc;
        if (std::optional<QDateTime> asWritten = json::parseIso(text))
            return *asWritten;
    }
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime);
}

} // namespace

ShareLink ShareLink::fromJson(const boost::json::object& map) {
    ShareLink link;
    link.id = json::requiredTruncated(map, "id");
    link.url = json::textForm(map, "url", {});
    link.label = json::optTextForm(map, "label");
    link.expiresAt = linkTime(json::present(map, "expires_at"));
    link.views = json::optTruncated(map, "views").value_or(0);
    link.active = json::flag(map, "active");
    return link;
}

} // namespace zivazivu
