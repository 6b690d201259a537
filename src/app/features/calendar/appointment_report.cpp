/*
 * Finds the time span a visit report should cover, builds the sections about the visit itself, and
 * turns both into a stored document. loadPastAppointments yields candidates that
 * appointmentReportPeriod can search for the previous visit; the pick functions then adjust a
 * span, and create() takes its final dates. Calendar, PDF, upload, storage and today's date are
 * reached through the Services argument, so no state is shared between calls. Times are converted
 * to local time before days are shown or compared with the present.
 */
#include "features/calendar/appointment_report.h"

#include "core/clock.h"
#include "features/calendar/appointment_report_pdf.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/calendar_events_api.h"
#include "services/media_api.h"

#include <QStringList>

#include <algorithm>

namespace zivazivu {
namespace {

constexpr qint64 kDay = 24 * 3600;

bool isVisit(const CalendarScheduledEvent& event) {
    return event.isAppointmentLike();
}

QString trimmed(const std::optional<QString>& text) {
    return text ? text->trimmed() : QString();
}

} // namespace

QString normalizedName(const std::optional<QString>& text) {
    return trimmed(text).toLower();
}

// The first level at which both visits have a value decides alone. Contacts 5 and 7 give false
// even if both name "Dr. A"; if one visit has no contact, "Dr. A" and " dr. a " give true. If only
// one names a practitioner, the titles decide.
bool sameDoctor(const CalendarScheduledEvent& a, const CalendarScheduledEvent& b) {
    if (a.details.careContactId && b.details.careContactId)
        return *a.details.careContactId == *b.details.careContactId;
    const QString practitionerA = normalizedName(a.details.practitioner);
    const QString practitionerB = normalizedName(b.details.practitioner);
    if (!practitionerA.isEmpty() && !practitionerB.isEmpty())
        return practitionerA == practitionerB;
    const QString titleA = normalizedName(a.title);
    // Two blank titles would otherwise compare equal and join unrelated visits.
    if (titleA.isEmpty())
        return false;
    return titleA == normalizedName(b.title);
}

AppointmentReportPeriod appointmentReportPeriod(const CalendarScheduledEvent& event,
                                                const std::vector<CalendarScheduledEvent>& earlier,
                                                const QDateTime& now) {
    const QDateTime start = event.startTime.toLocalTime();
    AppointmentReportPeriod period;
    period.end = start > now ? now.toLocalTime() : start;
    for (const CalendarScheduledEvent& other : earlier) {
        // The list may be unsorted and hold other kinds of events, the event itself or invalid
        // dates: all are passed over here. A visit starting at the very same moment does not count
        // as earlier.
        if (other.id == event.id || !isVisit(other) || !other.startTime.isValid() ||
            !(other.startTime < start) || !sameDoctor(event, other))
            continue;
        if (!period.since || period.since->startTime < other.startTime)
            period.since = other;
    }
    // With the appointment on 20 March, today 10 March and the last visit on 5 February, the
    // period is 5 February to 10 March. Without that visit it starts 30 × 24 hours before its end,
    // so the clock time can shift by an hour across a daylight saving change.
    period.start =
        period.since ? period.since->startTime.toLocalTime() : period.end.addSecs(-30 * kDay);
    return period;
}

QString appointmentWho(const CalendarScheduledEvent& event) {
    const QString practitioner = trimmed(event.details.practitioner);
    return practitioner.isEmpty() ? event.title.trimmed() : practitioner;
}

std::vector<ReportSection> appointmentReportSections(const CalendarScheduledEvent& event,
                                                     const std::vector<ConditionEntry>& conditions,
                                                     const QString& localeTag) {
    const auto t = T();
    ReportItem visit;
    visit.title = appointmentWho(event);
    visit.date =
        LocaleFormat(localeTag).skeleton(event.startTime.toLocalTime(), QStringLiteral("yMMMd"));
    QStringList place;
    // Blank parts are dropped before joining, so a visit with only a specialty shows no stray
    // separator.
    for (const std::optional<QString>& part : {event.details.specialty, event.details.organization})
        if (!trimmed(part).isEmpty())
            place.append(trimmed(part));
    visit.subtitle = place.join(QStringLiteral(" · "));
    if (const QString notes = trimmed(event.notes); !notes.isEmpty())
        visit.note = notes;
    std::vector<ReportSection> sections{
        {QStringLiteral("appointment"), t->apdAppointment(), {visit}, std::nullopt}};

    ReportSection linked{QStringLiteral("conditions"), t->apdLinkedConditions(), {}, std::nullopt};
    // Items follow the order of the conditions list, not of the event's ids; an id without an
    // entry in the list is left out.
    for (const ConditionEntry& condition : conditions) {
        if (std::find(event.conditionIds.begin(), event.conditionIds.end(), condition.id) !=
            event.conditionIds.end()) {
            ReportItem item;
            item.title = condition.name;
            linked.items.push_back(std::move(item));
        }
    }
    if (!linked.items.empty())
        sections.push_back(std::move(linked));
    return sections;
}

ReportDates pickReportFrom(ReportDates range, QDate day) {
    range.start = day.startOfDay();
    // Picking 15 March in a range of 1 to 10 March would turn it round, so the end moves to the
    // close of 15 March and one whole day remains.
    if (range.end < range.start)
        range.end = day.endOfDay();
    return range;
}

ReportDates pickReportTo(ReportDates range, QDate day) {
    range.end = day.endOfDay();
    // The mirror case: picking 20 February when the range starts on 1 March pulls the start back
    // to midnight of 20 February.
    if (range.start > range.end)
        range.start = day.startOfDay();
    return range;
}

AppointmentReport::Services AppointmentReport::server() {
    // The braces fill Services by position: events, pdf, upload, create, today. Reordering the
    // struct's fields means reordering these too.
    return {[](QDateTime start, QDateTime end, EventScope scope) {
                return CalendarEventsApi::getEvents(std::move(start), std::move(end), std::nullopt,
                                                    scope);
            },
            appointmentReportPdf,
            [](QByteArray bytes, QString name, QString type, QString purpose) {
                return MediaApi::uploadBytes(std::move(bytes), std::move(name), std::move(type),
                                             std::move(purpose));
            },
            HistoryApi::createDocument,
            [] { return Clock::instance().now().toLocalTime().date(); }};
}

QCoro::Task<std::vector<CalendarScheduledEvent>>
AppointmentReport::loadPastAppointments(Services services, CalendarScheduledEvent event) {
    const QDateTime start = event.startTime.toLocalTime();
    // The chosen person may be another than the event's: the family's
    // calendar holds the events of both, each naming its person.
    const std::optional<qint64> person = event.profileId;
    // Account scope returns several people's events, so the filter below keeps those of this
    // person and drops any that name nobody. Without a person, own scope is asked and only the
    // kind of event is filtered.
    std::vector<CalendarScheduledEvent> listed = co_await services.events(
        start.addSecs(-365 * kDay), start, person ? EventScope::account : EventScope::own);
    std::erase_if(listed, [person](const CalendarScheduledEvent& other) {
        return !isVisit(other) || (person && other.profileId != person);
    });
    co_return listed;
}

QCoro::Task<MedicalDocumentEntry> AppointmentReport::create(Services services,
                                                            CalendarScheduledEvent event,
                                                            std::vector<ConditionEntry> conditions,
                                                            QDateTime start, QDateTime end) {
    // Read once before the first wait, so the date in the section and the date in the title use
    // the same locale.
    const QString tag = appLocaleTag();
    // PDF, upload and document follow in this order because each needs the previous result; an
    // exception in one ends the coroutine, so a failed upload creates no document.
    const QByteArray pdf =
        co_await services.pdf(appointmentReportSections(event, conditions, tag), start, end);
    const QDateTime localStart = event.startTime.toLocalTime();
    const UploadedMedia media = co_await services.upload(
        pdf,
        QStringLiteral("raport-") + localStart.toString(QStringLiteral("yyyy-MM-dd")) +
            QStringLiteral(".pdf"),
        QStringLiteral("application/pdf"), QStringLiteral("document"));
    DocumentInput document;
    document.title = T()->apdReportTitle(
        appointmentWho(event), LocaleFormat(tag).skeleton(localStart, QStringLiteral("yMMMd")));
    document.documentType = QStringLiteral("report");
    // The day the report is made, while the file name and title carry the visit's day: made on 10
    // March for a visit on 20 March, it is dated 10 March.
    document.documentDate = services.today();
    document.mediaIds = {media.id};
    document.conditionIds = event.conditionIds;
    document.eventId = event.id;
    document.profileId = event.profileId;
    co_return co_await services.create(std::move(document));
}

} // namespace zivazivu
