/*
 * Turns dates, day spans, numbers and lists into text through ICU, under the tag a LocaleFormat
 * was built with. A skeleton first becomes a pattern in bestPattern, then formatWithPattern
 * renders it; the date-only overloads enter the same path at the start of their day. Both helpers
 * keep process-wide caches behind mutexes of their own, and the pattern is finished before the
 * second lock is taken, so the two are never held together. Spans, numbers and lists build their
 * formatter at each call.
 */
#include "l10n/locale_format.h"

#include "l10n/icu_locale.h"
#include "l10n/t.h"

#include <QHash>
#include <QMutex>

#include <unicode/dtitvfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/listformatter.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <memory>
#include <vector>

namespace zivazivu {
namespace {

// Building a format costs far more than using one; formats are kept per tag
// and pattern, and used one at a time.
QString formatWithPattern(const QString& tag, const QDateTime& time,
                          const icu::UnicodeString& pattern) {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> formats;
    QMutexLocker lock(&mutex);
    // The line break keeps tag and pattern apart in the key, so two different pairs cannot run
    // together into the same text.
    const QString key = tag + u'\n' + fromIcu(pattern);
    auto& format = formats[key];
    if (!format) {
        UErrorCode status = U_ZERO_ERROR;
        format = std::make_shared<icu::SimpleDateFormat>(pattern, formattingLocale(tag), status);
        if (U_FAILURE(status)) {
            // The lookup above already inserted an empty entry; it is taken out so that the next
            // call tries to build again. `format` refers to that entry and must not be used past
            // this point.
            formats.remove(key);
            return QString();
        }
    }
    icu::UnicodeString result;
    // UDate counts milliseconds since the epoch, as Qt does here. Formatting works on the calendar
    // inside the shared object, so the lock has to last until this is done.
    format->format(static_cast<UDate>(time.toMSecsSinceEpoch()), result);
    return fromIcu(result);
}

// Best patterns are costly to compute and never change for a tag.
icu::UnicodeString bestPattern(const QString& tag, const QString& skeleton) {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<icu::DateTimePatternGenerator>> generators;
    static QHash<QString, icu::UnicodeString> patterns;
    QMutexLocker lock(&mutex);
    const QString key = tag + u'\n' + skeleton;
    if (auto found = patterns.constFind(key); found != patterns.cend())
        return *found;
    auto& generator = generators[tag];
    UErrorCode status = U_ZERO_ERROR;
    if (!generator) {
        generator.reset(
            icu::DateTimePatternGenerator::createInstance(formattingLocale(tag), status));
        if (U_FAILURE(status)) {
            // The emptied slot makes the next call try again. The skeleton then serves as the
            // pattern itself: "yMMMd" would write 15 February 2026 in English as "2026Feb15".
            generator.reset();
            return toIcu(skeleton);
        }
    }
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    if (U_FAILURE(status))
        return toIcu(skeleton);
    // Stored after the failure check, so a skeleton returned as a stand-by is not kept as the best
    // pattern.
    patterns.insert(key, pattern);
    return pattern;
}

} // namespace

LocaleFormat LocaleFormat::current() {
    return LocaleFormat(appLocaleTag());
}

QString LocaleFormat::date(const QDateTime& time, const QString& pattern) const {
    return formatWithPattern(m_tag, time, toIcu(pattern));
}

QString LocaleFormat::date(QDate date, const QString& pattern) const {
    return this->date(date.startOfDay(), pattern);
}

QString LocaleFormat::skeleton(const QDateTime& time, const QString& skeleton) const {
    return formatWithPattern(m_tag, time, bestPattern(m_tag, skeleton));
}

QString LocaleFormat::skeleton(QDate date, const QString& skeleton) const {
    return this->skeleton(date.startOfDay(), skeleton);
}

QString LocaleFormat::pattern(const QString& skeleton) const {
    return fromIcu(bestPattern(m_tag, skeleton));
}

QString LocaleFormat::interval(QDate from, QDate to, const QString& skeleton) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateIntervalFormat> format(
        icu::DateIntervalFormat::createInstance(toIcu(skeleton), formattingLocale(m_tag), status));
    // Without an interval format both ends are written in full, even the month or year they share.
    if (!format || U_FAILURE(status))
        return this->skeleton(from, skeleton) + QStringLiteral(" – ") +
               this->skeleton(to, skeleton);
    const icu::DateInterval span(static_cast<UDate>(from.startOfDay().toMSecsSinceEpoch()),
                                 static_cast<UDate>(to.startOfDay().toMSecsSinceEpoch()));
    icu::UnicodeString result;
    icu::FieldPosition position;
    format->format(&span, result, position, status);
    return fromIcu(result);
}

QString LocaleFormat::number(double value, int minFractionDigits, int maxFractionDigits) const {
    UErrorCode status = U_ZERO_ERROR;
    // Half-up is set because ICU rounds halves to even by default: with no fraction digits 2.5
    // gives 3, not 2.
    const icu::UnicodeString result =
        icu::number::NumberFormatter::withLocale(formattingLocale(m_tag))
            .precision(icu::number::Precision::minMaxFraction(minFractionDigits, maxFractionDigits))
            .roundingMode(UNUM_ROUND_HALFUP)
            .formatDouble(value, status)
            .toString(status);
    // The fallback ignores both digit limits and the locale's separators.
    return U_FAILURE(status) ? QString::number(value) : fromIcu(result);
}

QString LocaleFormat::list(const QStringList& items) const {
    std::vector<icu::UnicodeString> texts;
    texts.reserve(std::size_t(items.size()));
    for (const QString& item : items)
        texts.push_back(toIcu(item));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(
        formattingLocale(m_tag), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
    icu::UnicodeString result;
    if (formatter)
        formatter->format(texts.data(), int32_t(texts.size()), result, status);
    return !formatter || U_FAILURE(status) ? items.join(QStringLiteral(", ")) : fromIcu(result);
}

// capNoDot turns an abbreviation such as "lun." into "Lun"; the narrow form below is left as ICU
// writes it.
QString LocaleFormat::shortWeekdayName(QDate date) const {
    return capNoDot(this->date(date, QStringLiteral("E")));
}

QString LocaleFormat::narrowWeekdayName(QDate date) const {
    return this->date(date, QStringLiteral("EEEEE"));
}

QString LocaleFormat::shortMonthName(QDate date) const {
    return capNoDot(this->date(date, QStringLiteral("MMM")));
}

} // namespace zivazivu
