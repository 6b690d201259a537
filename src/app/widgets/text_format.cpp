#include "widgets/text_format.h"

#include "l10n/icu_locale.h"
#include "l10n/locale_format.h"

#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace zivazivu {

QString fmtNum(double value, int digits, const QString& localeTag) {
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(formattingLocale(localeTag))
                               .precision(icu::number::Precision::minMaxFraction(0, digits))
                               .roundingMode(UNUM_ROUND_HALFUP);
    const icu::UnicodeString text = formatter.formatDouble(value, status).toString(status);
    // On an ICU error the text falls back to a fixed number of digits: 5 with one digit gives
    // "5.0" here but "5" from ICU.
    return U_SUCCESS(status) ? fromIcu(text) : QString::number(value, 'f', digits);
}

QString formatPattern(const QDateTime& time, const QString& pattern, const QString& localeTag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(toIcu(pattern), formattingLocale(localeTag), status);
    if (U_FAILURE(status))
        return {};
    // The wall-clock fields, read as UTC and written in UTC: ICU then shows
    // exactly the local time Qt holds, whatever zone ICU would guess.
    format.setTimeZone(*icu::TimeZone::getGMT());
    // 21:05 in a zone two hours ahead of UTC becomes 21:05 UTC, not 19:05.
    const QDateTime wall(time.date(), time.time(), Qt::UTC);
    icu::UnicodeString text;
    format.format(static_cast<UDate>(wall.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QString formatSkeleton(const QDateTime& time, const QString& skeleton, const QString& localeTag) {
    return formatPattern(time, LocaleFormat(localeTag).pattern(skeleton), localeTag);
}

QString fmtDayShort(const QDate& date, const QString& localeTag) {
    // startOfDay gives the first moment that exists on the date, so a clock change at midnight
    // does not move the day.
    return formatPattern(date.startOfDay(), QStringLiteral("E d"), localeTag);
}

QString fmtMinutes(int minutes) {
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    // 125 minutes give 125 / 60 = 2 and 125 % 60 = 5, padded to "2 h 05".
    return QStringLiteral("%1 h %2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Negative when `to` is the earlier date.
qint64 calendarDaysBetween(const QDate& from, const QDate& to) {
    return from.daysTo(to);
}

} // namespace zivazivu
