// The events of the medical calendar ("/calendar/events").
#pragma once

#include "models/calendar_event.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace zivazivu {

struct NewCalendarEvent {
    QString title;
    EventCategory category = EventCategory::appointment;
    QDateTime startTime;
    std::vector<qint64> conditionIds{};
    std::optional<QDateTime> endTime{};
    std::optional<QString> notes{};
    bool isConfirmed = false;
    std::optional<qint64> reminderMinutes{};
    std::optional<AppointmentDetails> details{};
};

// A change of a value that may be cleared: absent sends nothing, an empty
// inner value sends null, so that the server forgets what it had.
template <typename T> using Clearable = std::optional<std::optional<T>>;

// What an update changes: only the given fields travel.
struct CalendarEventChanges {
    std::optional<QString> title{};
    std::optional<EventCategory> category{};
    std::optional<QDateTime> startTime{};
    Clearable<QDateTime> endTime{};
    Clearable<QString> notes{};
    std::optional<bool> isConfirmed{};
    Clearable<qint64> reminderMinutes{};
    std::optional<AppointmentDetails> details{};
};

class CalendarEventsApi {
public:
    CalendarEventsApi() = delete;

    static QCoro::Task<std::vector<CalendarScheduledEvent>>
    getEvents(QDateTime start, QDateTime end, std::optional<EventCategory> category = std::nullopt,
              EventScope scope = EventScope::own);
    static QCoro::Task<CalendarScheduledEvent> createEvent(NewCalendarEvent event);
    static QCoro::Task<CalendarScheduledEvent> updateEvent(qint64 id, CalendarEventChanges changes);
    static QCoro::Task<void> deleteEvent(qint64 id);
};

} // namespace zivazivu
