// What the appointment screen writes about its event: who, when, for how
// long and its status, each derived from the event alone.
#pragma once

#include "models/calendar_event.h"

#include <QColor>
#include <QString>

namespace zivazivu::AppointmentTexts {

inline const QColor kAppointmentBlue{0x25, 0x63, 0xEB};
inline const QColor kAnalysisCyan{0x06, 0xB6, 0xD4};
inline const QColor kConfirmedGreen{0x10, 0xB9, 0x81};
inline const QColor kPendingAmber{0xF5, 0x9E, 0x0B};

bool isAnalysis(const CalendarScheduledEvent& event);
QColor accent(const CalendarScheduledEvent& event);

QString title(const CalendarScheduledEvent& event);
// The practitioner, else the organisation, else the kind of place.
QString personName(const CalendarScheduledEvent& event);
// The specialty, then the organisation when the practitioner is the name.
QString personSubtitle(const CalendarScheduledEvent& event);
// The local start's day, month and year in the language's own order, the
// month's abbreviation without its dot ("22 sept 2026", "Sep 22, 2026").
QString dateLine(const CalendarScheduledEvent& event, const QString& localeTag);
// The weekday, capitalised.
QString weekdayLine(const CalendarScheduledEvent& event, const QString& localeTag);
// "HH:mm", or "HH:mm – HH:mm" with an end.
QString timeLine(const CalendarScheduledEvent& event);
QString durationLine(const CalendarScheduledEvent& event);
// The clinic's own note on an event it made through the platform.
QString clinicNote(const CalendarScheduledEvent& event);

} // namespace zivazivu::AppointmentTexts
