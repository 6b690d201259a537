/*
 * Builds the record's date and number texts from the current LocaleFormat and its relative dates
 * from the translated strings. Locale and translations are fetched at each call, not stored.
 */
#include "features/medical_history/clinical_theme.h"

#include "core/clock.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {

namespace {

QString formatted(const QDateTime& time, const QString& skeleton) {
    return LocaleFormat::current().skeleton(time, skeleton);
}

} // namespace

QString fmtShort(const QDateTime& time) {
    return formatted(time, QStringLiteral("MMMd"));
}

QString fmtDay(const QDateTime& time) {
    return formatted(time, QStringLiteral("yMMMd"));
}

QString fmtMonth(const QDateTime& time) {
    return LocaleFormat::current().date(time, QStringLiteral("MMM"));
}

QString fmtMonthYear(const QDateTime& time) {
    return formatted(time, QStringLiteral("yMMM"));
}

QString fmtMonthYear(const QDateTime& time, DatePrecision precision) {
    return precision == DatePrecision::Year ? formatted(time, QStringLiteral("y"))
                                            : fmtMonthYear(time);
}

// Both ends become local days first, so the time of day plays no part in the span.
QString fmtSpan(const QDateTime& from, const QDateTime& to) {
    return LocaleFormat::current().interval(from.toLocalTime().date(), to.toLocalTime().date(),
                                            QStringLiteral("yMMMd"));
}

QString fmtNum(double x, int decimals) {
    // The test looks at the exact value, not the rounded one: with one decimal 72 gets no digits,
    // while 72.04 still gets one.
    const int digits = x == std::round(x) ? 0 : std::clamp(decimals, 0, 20);
    return LocaleFormat::current().number(x, digits, digits);
}

QString fmtSigned(double x, int decimals) {
    const QString sign = x > 0 ? QStringLiteral("+") : x < 0 ? QStringLiteral("\u2212") : QString();
    // The magnitude is formatted without its sign, so a negative number does not get a second
    // minus.
    return sign + fmtNum(std::fabs(x), decimals);
}

QString fmtAgo(QDate date, const QDateTime& now) {
    // Calendar days, not elapsed hours: the short night of a clock change
    // still ends yesterday.
    const qint64 d = date.daysTo(now.toLocalTime().date());
    const auto t = T();
    // A later date gives a negative count and ends here too.
    if (d < 1)
        return t->dtAzi();
    if (d == 1)
        return t->dtIeri();
    if (d < 30)
        return t->dtAcumNZile(int(d));
    if (d < 365) {
        // Rounded to the nearest month: 44 days give 1, 45 give 2 and 364 give 12.
        const qint64 months = std::llround(double(d) / 30);
        return months == 1 ? t->dtAcumOLuna() : t->dtAcumNLuni(int(months));
    }
    // Whole years, rounded down: 729 days are still 1, 730 are 2.
    const qint64 years = d / 365;
    return years == 1 ? t->dtAcumUnAn() : t->dtAcumNAni(int(years));
}

QString fmtAgo(QDate date) {
    return fmtAgo(date, Clock::instance().now());
}

} // namespace zivazivu
