// How times travel between the application and the app server. The server
// writes times in UTC without a zone designator; they are read as UTC and
// shown in local time.
#pragma once

#include <boost/json.hpp>

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

namespace zivazivu {

// A text with a time part ("T" or a space) and no designator is UTC; a plain
// date is local midnight. The result is in local time. Throws FormatFailure.
QDateTime parseServerTime(const QString& text);
// None for none, null or a blank text form; else parseServerTime of it.
std::optional<QDateTime> parseServerTimeOrNull(const boost::json::value* value);
// The same, but none also for a text that does not parse.
std::optional<QDateTime> serverTimeIfReadable(const boost::json::value* value);
// The start of today and of tomorrow (local midnights).
std::pair<QDateTime, QDateTime> localDayBounds();

enum class YearDigits { Padded, AsIs };
// YYYY-MM-DD from the date's own fields.
QString calendarDate(const QDate& date, YearDigits year = YearDigits::Padded);
// ISO-8601 in UTC with milliseconds and "Z".
QString utcInstant(const QDateTime& time);
// utcInstant without its "Z".
QString naiveUtc(const QDateTime& time);
// The current local offset from UTC in whole minutes, east positive.
int tzOffsetMinutes();

} // namespace zivazivu
