/*
 * Reads the server's times into local time and formats dates and times for sending. The parsers
 * share one reading rule and differ in whether an unreadable text throws or gives none. Today's
 * bounds and the zone offset come from the shared Clock, and the UTC writers build on the same
 * date formatter.
 */
#include "models/server_time.h"

#include "core/clock.h"
#include "models/iso_date_time.h"
#include "models/json_fields.h"
#include "models/local_times.h"

namespace zivazivu {
namespace {

bool endsInDesignator(const QString& text) {
    return text.endsWith(u'z') || text.endsWith(u'Z') || endsInOffset(text);
}

// The server-time rule; none when the text does not parse.
std::optional<QDateTime> readServerTime(const QString& text) {
    // Trimming comes first, or an outer blank would pass for the space between date and time and
    // make a plain date look timed.
    QString trimmed = text.trimmed();
    const bool timed = trimmed.contains(u'T') || trimmed.contains(u' ');
    // "2024-05-01 10:00:00" becomes "2024-05-01 10:00:00Z"; a text with its own zone is left
    // alone.
    if (timed && !endsInDesignator(trimmed))
        trimmed += u'Z';
    const std::optional<IsoDateTime> parsed = parseIsoDateTime(trimmed);
    if (!parsed)
        return std::nullopt;
    // A plain date is taken as local, since midnight UTC would fall on the previous day in zones
    // west of Greenwich.
    return localTimeOf(timed ? parsed->designatedOrUtc() : parsed->designatedOrLocal());
}

// The trimmed text form of a value; none for none, null or a blank text.
std::optional<QString> nonBlankText(const boost::json::value* value) {
    if (!value || value->is_null())
        return std::nullopt;
    QString text = json::textForm(*value).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
}

} // namespace

QDateTime parseServerTime(const QString& text) {
    if (const std::optional<QDateTime> time = readServerTime(text))
        return *time;
    throw FormatFailure("Invalid date format");
}

std::optional<QDateTime> parseServerTimeOrNull(const boost::json::value* value) {
    const std::optional<QString> text = nonBlankText(value);
    // Only absent or blank values give none here; other unreadable text throws FormatFailure.
    return text ? std::optional<QDateTime>(parseServerTime(*text)) : std::nullopt;
}

std::optional<QDateTime> serverTimeIfReadable(const boost::json::value* value) {
    const std::optional<QString> text = nonBlankText(value);
    return text ? readServerTime(*text) : std::nullopt;
}

std::pair<QDateTime, QDateTime> localDayBounds() {
    // The next midnight, not 86,400 s on: a clock-change day has 23 or 25 hours.
    const QDate today = Clock::instance().now().toLocalTime().date();
    return {QDateTime(today, QTime(0, 0), Qt::LocalTime),
            QDateTime(today.addDays(1), QTime(0, 0), Qt::LocalTime)};
}

QString calendarDate(const QDate& date, YearDigits year) {
    // The year 985 gives "0985" when padded and "985" as is.
    const QString yearText = year == YearDigits::Padded
                                 ? QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))
                                 : QString::number(date.year());
    return QStringLiteral("%1-%2-%3")
        .arg(yearText)
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString naiveUtc(const QDateTime& time) {
    // The conversion precedes taking the date, because the day can change: 00:30 on 2 May at
    // +02:00 is 22:30 on 1 May in UTC.
    const QDateTime utc = time.toUTC();
    return calendarDate(utc.date()) + u'T' + utc.time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString utcInstant(const QDateTime& time) {
    return naiveUtc(time) + u'Z';
}

int tzOffsetMinutes() {
    // This is the offset in force now, so it shifts with daylight saving time; 7200 seconds give
    // 120.
    return Clock::instance().now().toLocalTime().offsetFromUtc() / 60;
}

} // namespace zivazivu
