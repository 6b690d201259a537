// A date-time against an instant. Converting a local date-time goes through
// the time zone's rules in the C library; its wall-clock reading differs from
// its instant by less than a day, which settles any comparison with an
// instant further away than that without converting.
#pragma once

#include <QDateTime>

namespace zivazivu {

// A local date-time's wall-clock reading as if it were UTC, in milliseconds
// since the epoch: no time zone's rules are asked.
inline qint64 wallClockMSecs(const QDateTime& at) {
    constexpr qint64 kEpochDay = 2440588; // the Julian day of 1970-01-01
    return (at.date().toJulianDay() - kEpochDay) * 24 * 3600 * 1000LL +
           at.time().msecsSinceStartOfDay();
}

// Wider than any zone's offset from UTC with its daylight saving: two local
// wall-clock readings further apart than this are in the same order as
// their instants.
constexpr qint64 kWallClockMargin = 2 * 24 * 3600 * 1000LL;

// -1, 0 or 1 as `at` lies before, at or after the instant `bound` (in
// milliseconds since the epoch). An invalid date-time stands where
// QDateTime::toMSecsSinceEpoch puts it.
inline int compareToInstant(const QDateTime& at, qint64 bound) {
    if (at.timeSpec() == Qt::LocalTime && at.isValid()) {
        const qint64 wall = wallClockMSecs(at);
        if (wall < bound - kWallClockMargin)
            return -1;
        if (wall > bound + kWallClockMargin)
            return 1;
    }
    const qint64 ms = at.toMSecsSinceEpoch();
    return ms < bound ? -1 : (ms > bound ? 1 : 0);
}

} // namespace zivazivu
