// The report a user takes to a visit: the period since the last visit to
// the same doctor, the appointment's own sections in front of the health
// report, and the steps that save its PDF as a document of the appointment.
#pragma once

#include "models/calendar_event.h"
#include "models/condition_entry.h"
#include "models/medical_document_entry.h"
#include "models/report.h"
#include "models/uploaded_media.h"
#include "services/history_api.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

struct AppointmentReportPeriod {
    QDateTime start;
    QDateTime end;
    // The earlier visit the start was taken from.
    std::optional<CalendarScheduledEvent> since;
};

// Trimmed and lower-cased.
QString normalizedName(const std::optional<QString>& text);
// Whether two visits are to the same doctor: care contacts when both have
// one, else practitioners, else titles.
bool sameDoctor(const CalendarScheduledEvent& a, const CalendarScheduledEvent& b);
// From the latest earlier visit to the same doctor up to the appointment
// (or now, for one still ahead); 30 days without one.
AppointmentReportPeriod appointmentReportPeriod(const CalendarScheduledEvent& event,
                                                const std::vector<CalendarScheduledEvent>& earlier,
                                                const QDateTime& now);
// The practitioner, else the event's title.
QString appointmentWho(const CalendarScheduledEvent& event);
// The "appointment" section, then "conditions" when any is linked.
std::vector<ReportSection> appointmentReportSections(const CalendarScheduledEvent& event,
                                                     const std::vector<ConditionEntry>& conditions,
                                                     const QString& localeTag);

// The period sheet's date choices: "From" starts at the day's midnight,
// "To" ends at the day's last millisecond, and whichever side was not
// picked follows so that the period always holds the picked day.
struct ReportDates {
    QDateTime start;
    QDateTime end;
};
ReportDates pickReportFrom(ReportDates range, QDate day);
ReportDates pickReportTo(ReportDates range, QDate day);

class AppointmentReport {
public:
    struct Services {
        std::function<QCoro::Task<std::vector<CalendarScheduledEvent>>(QDateTime, QDateTime,
                                                                       EventScope)>
            events;
        std::function<QCoro::Task<QByteArray>(std::vector<ReportSection>, QDateTime, QDateTime)>
            pdf;
        std::function<QCoro::Task<UploadedMedia>(QByteArray, QString, QString, QString)> upload;
        std::function<QCoro::Task<MedicalDocumentEntry>(DocumentInput)> create;
        std::function<QDate()> today;
    };
    static Services server();

    // The appointments and analyses of the year before the start, of the
    // person whose record holds the event.
    static QCoro::Task<std::vector<CalendarScheduledEvent>>
    loadPastAppointments(Services services, CalendarScheduledEvent event);
    // The new report document, already linked to the appointment.
    static QCoro::Task<MedicalDocumentEntry> create(Services services, CalendarScheduledEvent event,
                                                    std::vector<ConditionEntry> conditions,
                                                    QDateTime start, QDateTime end);
};

} // namespace zivazivu
