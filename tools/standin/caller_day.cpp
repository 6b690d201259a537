/*
 * Turns UTC times into the caller's calendar days by adding an offset in minutes before taking the
 * date; isToday shifts the stored time and `now` alike, so the two days compare.
 */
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

QDate callerDate(const boost::json::value& at, qint64 offsetMinutes) {
    if (!at.is_string())
        return {};
    // The first 19 characters drop fractions and any zone suffix, and the rest is then declared
    // UTC: "2024-05-01T22:30:00Z" at offset 180 becomes 01:30 on 2 May.
    QDateTime time = QDateTime::fromString(fromJson(at.as_string()).left(19), Qt::ISODate);
    time.setTimeZone(QTimeZone::utc());
    return time.isValid() ? time.addSecs(offsetMinutes * 60).date() : QDate();
}

QDate callerToday(qint64 offsetMinutes, const QDateTime& now) {
    return now.toUTC().addSecs(offsetMinutes * 60).date();
}

bool isToday(const boost::json::value& takenAt, qint64 offsetMinutes, const QDateTime& now) {
    const QDate day = callerDate(takenAt, offsetMinutes);
    return day.isValid() && day == callerToday(offsetMinutes, now);
}

} // namespace zivazivu::standin
