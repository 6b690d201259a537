/*
 * Sorts a time, as seen from `now`, into a kind, and formats the text that kind carries. The
 * functions keep no state and test their cases in order, each test relying on the earlier ones
 * having returned. Calendar days are read from both times as given, so the two need to be in the
 * same time zone.
 */
#include "widgets/relative_time.h"

#include "widgets/text_format.h"

namespace zivazivu {

RelativeLabel relativeLabel(const QDateTime& time, const QDateTime& now, const QString& localeTag) {
    using Kind = RelativeLabel::Kind;
    // Whole minutes, cut towards zero: 119 seconds count as 1. A time still to come gives zero or
    // less and so reads as JustNow.
    const qint64 minutes = time.secsTo(now) / 60;
    if (minutes < 1)
        return {Kind::JustNow};
    if (minutes < 60)
        return {Kind::Minutes, minutes};
    const QDate day = time.date();
    const QDate today = now.date();
    // Within 24 hours an equal day of the month means the same date. 23:00 seen at 01:00 is two
    // hours ago, yet falls through to Yesterday.
    if (minutes / 60 < 24 && day.day() == today.day())
        return {Kind::Hours, minutes / 60};
    if (day == today.addDays(-1))
        return {Kind::Yesterday};
    // Seven days back would bear the name of today's weekday.
    if (calendarDaysBetween(day, today) > 6)
        return {Kind::Date, 0, formatSkeleton(time, QStringLiteral("MMMd"), localeTag)};
    return {Kind::Weekday, 0, formatPattern(time, QStringLiteral("EEEE"), localeTag)};
}

DayLabel dayLabel(const QDateTime& day, const QDateTime& now, const QString& localeTag) {
    using Kind = DayLabel::Kind;
    const QDate date = day.date();
    const QDate today = now.date();
    if (date == today)
        return {Kind::Today};
    if (date == today.addDays(1))
        return {Kind::Tomorrow};
    if (calendarDaysBetween(today, date) > 6)
        return {Kind::Date, formatSkeleton(day, QStringLiteral("MMMd"), localeTag)};
    return {Kind::Weekday, formatPattern(day, QStringLiteral("EEEE"), localeTag)};
}

WhenStamp whenStamp(const QDateTime& time, const QDateTime& now, const QString& localeTag) {
    using Kind = WhenStamp::Kind;
    const QString clock = time.time().toString(QStringLiteral("HH:mm"));
    if (time.date() == now.date())
        return {Kind::Today, clock};
    if (time.date() == now.date().addDays(-1))
        return {Kind::Yesterday, clock};
    // Tomorrow lands here too.
    return {Kind::Other, formatSkeleton(time, QStringLiteral("MMMdHHmm"), localeTag)};
}

} // namespace zivazivu
