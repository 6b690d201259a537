/*
 * Builds the tooltip texts from the timeline's model, joining translated phrases, names and dates
 * with a shared dot separator. Dates go through one formatter, except the month a chronic
 * condition began. A capsule's tip extends its medication's tip, and the appointment tip words its
 * state through the same test that callers can use.
 */
#include "features/calendar/timeline_tips.h"

#include "features/conditions/condition_visuals.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

namespace zivazivu {

namespace {

const QString kDot = QStringLiteral(" · ");

// A missing strength and one of blanks alone both leave just the name, without a trailing space.
QString medicationName(const MedicationEntry& medication) {
    const QString strength = medication.strength.value_or(QString()).trimmed();
    return strength.isEmpty() ? medication.name : medication.name + u' ' + strength;
}

} // namespace

// With the default `today`, an invalid date whose year is 0, asking for the year shows it for any
// real date.
QString timelineDay(QDate day, bool withYear, QDate today) {
    const bool year = withYear && day.year() != today.year();
    return LocaleFormat::current().skeleton(day, year ? QStringLiteral("yMMMd")
                                                      : QStringLiteral("MMMd"));
}

QString conditionTip(const ConditionEntry& condition, QDate today) {
    const auto t = T();
    const QDate start = conditionStart(condition);
    const std::optional<QDate> end = conditionEnd(condition);
    QString period;
    // The chronic wording applies only while there is no end, and gives month and year without the
    // day. A chronic condition that has ended falls through to the date range with its status.
    if (!end && condition.status == QStringLiteral("chronic"))
        period =
            t->tlCondChronicSince(LocaleFormat::current().skeleton(start, QStringLiteral("yMMM")));
    else if (!end)
        period = t->tlCondSince(timelineDay(start, true, today));
    else
        period = timelineDay(start, true, today) + QStringLiteral(" – ") +
                 timelineDay(*end, true, today) + kDot + conditionStatusLabel(*t, condition);
    return condition.name + kDot + period;
}

// Two lines, and a third if the user closed the series. An open series ends in the wording for
// today rather than its last noted day.
QString seriesTip(const SeriesSpan& span, const std::optional<ConditionEntry>& condition) {
    const auto t = T();
    const bool open = span.series.status == QLatin1String("open");
    QString first = span.series.name + kDot + timelineDay(span.start) + QStringLiteral(" – ") +
                    (open ? t->tlTodayOngoing() : timelineDay(span.lastNoted));
    QString second = t->tlNotesCount(int(span.series.notes.size()));
    // A maximum below 1 is off the severity scale, so the worst value is left out.
    if (span.maxSeverity() >= 1)
        second += kDot + t->tlWorstOf(span.maxSeverity());
    if (condition)
        second += kDot + condition->name;
    QString tip = first + u'\n' + second;
    if (span.series.closedByUser())
        tip += u'\n' + t->tlClosedByYou();
    return tip;
}

QString medicationTip(const MedicationSpan& span) {
    const auto t = T();
    QString tip = medicationName(span.medication) + kDot;
    // Medication that is not continuous shows no dates, even if it has an end.
    if (!span.continuous)
        tip += t->tlAsNeeded();
    else if (!span.end)
        tip += t->tlCondSince(timelineDay(span.start));
    else
        tip += timelineDay(span.start) + QStringLiteral(" – ") + timelineDay(span.drawnEnd());
    if (span.doseCount() > 0)
        tip += kDot + t->tlDosesCount(span.doseCount());
    return tip;
}

QString capsuleTip(const MedicationSpan& span, QDate day) {
    QString tip = medicationTip(span) + u'\n' + timelineDay(day);
    const auto doses = span.dosesByDay.find(day);
    // A single dose adds nothing to the day; the count appears from two.
    if (doses != span.dosesByDay.end() && doses->second >= 2)
        tip += kDot + T()->tlDosesCount(doses->second);
    return tip;
}

// An appointment starting exactly now already counts as done; its length plays no part.
bool appointmentDone(const CalendarScheduledEvent& event, const QDateTime& now) {
    return event.startTime <= now;
}

QString appointmentTip(const CalendarScheduledEvent& event, const QDateTime& now) {
    const auto t = T();
    return event.title + kDot + timelineDay(dayOf(event.startTime)) + kDot +
           (appointmentDone(event, now) ? t->tlApptDone() : t->tlApptUpcoming());
}

} // namespace zivazivu
