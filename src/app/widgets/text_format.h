// Number, date and duration texts of the shared elements. Pure functions of
// their arguments: the caller passes the current time and the locale tag, so
// that tables of cases can pin both.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zivazivu {

// `value` in the locale's decimal pattern with grouping, no minimum and at
// most `digits` fraction digits; halves round away from zero (36.65 → 36.7).
QString fmtNum(double value, int digits, const QString& localeTag);

// `time`'s local wall-clock fields in an ICU date pattern ("d MMM", "EEEE").
QString formatPattern(const QDateTime& time, const QString& pattern, const QString& localeTag);
// The same in the language's own pattern for an ICU skeleton ("MMMd",
// "MMMdHHmm"): its order, words and marks ("13 dec., 21:05", "Dec 13, 21:05",
// "12月13日 21:05").
QString formatSkeleton(const QDateTime& time, const QString& skeleton, const QString& localeTag);

// "E d": abbreviated weekday and day of month.
QString fmtDayShort(const QDate& date, const QString& localeTag);

// Under 60: "45 min"; otherwise hours, " h " and the minutes on two digits.
QString fmtMinutes(int minutes);

// Calendar days from `from` to `to`, whatever the length of the days between
// (a daylight-saving change moves no time to another day).
qint64 calendarDaysBetween(const QDate& from, const QDate& to);

} // namespace zivazivu
