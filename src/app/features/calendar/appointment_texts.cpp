/*
 * Turns an event into the short texts and the accent colour of the appointment screen, keeping no
 * state of its own. Optional details pass through filled(), so a missing text and a blank one lead
 * to the same fallback. Times are converted to local time before they are formatted.
 */
#include "features/calendar/appointment_texts.h"

#include "l10n/letter_case.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QStringList>

namespace zivazivu::AppointmentTexts {
namespace {

QString filled(const std::optional<QString>& text) {
    return text ? text->trimmed() : QString();
}

} // namespace

bool isAnalysis(const CalendarScheduledEvent& event) {
    return event.category == EventCategory::analysis;
}

QColor accent(const CalendarScheduledEvent& event) {
    return isAnalysis(event) ? kAnalysisCyan : kAppointmentBlue;
}

QString title(const CalendarScheduledEvent& event) {
    return isAnalysis(event) ? T()->rsAnalize() : T()->asProgramare();
}

QString personName(const CalendarScheduledEvent& event) {
    if (const QString practitioner = filled(event.details.practitioner); !practitioner.isEmpty())
        return practitioner;
    if (const QString organization = filled(event.details.organization); !organization.isEmpty())
        return organization;
    return isAnalysis(event) ? T()->asLaborator() : T()->asMedic();
}

// The organisation is added only beside a practitioner, because personName() already shows it as
// the name when there is none. The kind of visit stands in when nothing is left to show, as with
// an organisation alone.
QString personSubtitle(const CalendarScheduledEvent& event) {
    QStringList parts;
    if (const QString specialty = filled(event.details.specialty); !specialty.isEmpty())
        parts.append(specialty);
    const QString organization = filled(event.details.organization);
    if (!filled(event.details.practitioner).isEmpty() && !organization.isEmpty())
        parts.append(organization);
    if (!parts.isEmpty())
        return parts.join(QStringLiteral(" · "));
    return isAnalysis(event) ? T()->asAnalizeProgramate() : T()->asConsultatie();
}

QString dateLine(const CalendarScheduledEvent& event, const QString& localeTag) {
    // Only the month's abbreviation loses its dot: the dots of a day or a
    // year ("22. Sept 2026", "2026. szept 22.") are how the language writes them.
    const LocaleFormat format(localeTag);
    const QDateTime start = event.startTime.toLocalTime();
    const QString month = format.date(start, QStringLiteral("MMM")).remove(u'.');
    QString pattern = format.pattern(QStringLiteral("yMMMd"));
    // The shortened month goes back into the pattern as quoted text, so its letters are not read
    // as date fields; an apostrophe inside it is doubled to stay literal. A pattern "d MMM y" with
    // the month "sept." becomes "d 'sept' y" and gives "22 sept 2026".
    pattern.replace(QStringLiteral("MMM"),
                    u'\'' + QString(month).replace(u'\'', QStringLiteral("''")) + u'\'');
    return format.date(start, pattern);
}

QString weekdayLine(const CalendarScheduledEvent& event, const QString& localeTag) {
    return capitalized(
        LocaleFormat(localeTag).date(event.startTime.toLocalTime(), QStringLiteral("EEEE")),
        localeTag);
}

QString timeLine(const CalendarScheduledEvent& event) {
    const QString start = event.startTime.toLocalTime().toString(QStringLiteral("HH:mm"));
    if (!event.endTime)
        return start;
    return start + QStringLiteral(" – ") +
           event.endTime->toLocalTime().toString(QStringLiteral("HH:mm"));
}

QString durationLine(const CalendarScheduledEvent& event) {
    // Whole minutes, the seconds cut off. A missing end counts as 0 and, like an end before the
    // start, gives the general label instead of a length.
    const qint64 minutes = event.endTime ? event.startTime.secsTo(*event.endTime) / 60 : 0;
    if (minutes <= 0)
        return T()->time();
    if (minutes < 60)
        return T()->plMinutes(int(minutes));
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    // 90 minutes give "1 h 30 min", while 60 and 120 leave no rest and take the wording for full
    // hours.
    if (rest != 0)
        return QStringLiteral("%1 h %2 min").arg(hours).arg(rest);
    return hours == 1 ? T()->rmLeadHour() : T()->plHours(int(hours));
}

QString clinicNote(const CalendarScheduledEvent& event) {
    const QString organization = filled(event.details.organization);
    return T()->asProgramareFacutaDeWhoPrin(organization.isEmpty() ? T()->asClinica()
                                                                   : organization);
}

} // namespace zivazivu::AppointmentTexts
