/*
 * Converts between the editors' day texts and QDate, and works out the bounds and the preselected
 * day for the date picker. Texts are read through dayOrNone and written through textOf, and today
 * comes from Clock in local time.
 */
#include "features/medical_history/record_dates.h"

#include "core/clock.h"
#include "features/medical_history/record_form_values.h"
#include "l10n/locale_format.h"

namespace zivazivu {

using namespace Qt::StringLiterals;

using record_values::dayOrNone;

namespace {

QString textOf(QDate day) {
    return record_values::dayText(day);
}

} // namespace

std::pair<QDate, QDate> widenedRange(QDate first, QDate last, std::optional<QDate> current) {
    if (current && current->isValid()) {
        // With a last day of 2020-12-31 and a current one of 2021-03-05, last moves to 2021-03-05
        // and first stays.
        first = std::min(first, *current);
        last = std::max(last, *current);
    }
    return {first, last};
}

QString RecordDates::label(const QString& day, const QString& skeleton) {
    const std::optional<QDate> date = dayOrNone(day);
    return date ? LocaleFormat::current().skeleton(*date, skeleton) : QString();
}

QString RecordDates::today(int days) {
    return textOf(Clock::instance().now().toLocalTime().date().addDays(days));
}

QVariant RecordDates::range(const QString& first, const QString& last, const QString& current,
                            const QString& fallback) {
    // Without bounds the picker runs from 1900-01-01 to today. The preselected day is current,
    // else fallback, else the upper bound.
    const std::optional<QDate> chosen = dayOrNone(current);
    const auto [from, to] = widenedRange(
        dayOrNone(first).value_or(QDate(1900, 1, 1)),
        dayOrNone(last).value_or(Clock::instance().now().toLocalTime().date()), chosen);
    return QVariantMap{{u"first"_s, textOf(from)},
                       {u"last"_s, textOf(to)},
                       {u"initial"_s, textOf(chosen.value_or(dayOrNone(fallback).value_or(to)))}};
}

QString RecordDates::dayOf(int year, int month, int day) {
    return textOf(QDate(year, month, day));
}

} // namespace zivazivu

#include "moc_record_dates.cpp"
