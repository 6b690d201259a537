#include "standin/caller_day.h"

#include "standin/json_io.h"
#include "standin/person_records.h"

#include <QDateTime>
#include <QTimeZone>

namespace zivazivu::standin {

qint64 callerOffsetMinutes(const http::Request& request, const QDateTime& now) {
    bool given = false;
    const qint64 minutes = queryValue(request, QStringLiteral("tz_offset_min")).toLongLong(&given);
    return given ? minutes : now.toLocalTime().offsetFromUtc() / 60;
}

bool isToday(const boost::json::value& takenAt, qint64 offsetMinutes, const QDateTime& now) {
    if (!takenAt.is_string())
        return false;
    QDateTime taken = QDateTime::fromString(fromJson(takenAt.as_string()).left(19), Qt::ISODate);
    taken.setTimeZone(QTimeZone::utc());
    return taken.addSecs(offsetMinutes * 60).date() ==
           now.toUTC().addSecs(offsetMinutes * 60).date();
}

} // namespace zivazivu::standin
