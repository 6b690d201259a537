// Which entries each calendar view shows, and in what order.
#pragma once

#include "features/calendar/calendar_dates.h"
#include "models/calendar_event.h"

#include <QColor>
#include <QString>

#include <vector>

namespace zivazivu {

using Entries = std::vector<CalendarScheduledEvent>;

// The mirror kind, or "ev" for a server event, then "-" and the id: mirrors
// and server events may share ids.
QString identityKey(const CalendarScheduledEvent& entry);
void sortByStart(Entries& entries);
Entries startingIn(const Entries& entries, const TimeWindow& window);
Entries ofCategory(const Entries& entries, std::optional<EventCategory> category);
// The day list: entries of the day without a deletion time, each key once.
Entries eventsOfDay(QDate day, const Entries& entries);
// The week list's day: every entry starting that day.
Entries entriesOfDay(QDate day, const Entries& entries);
// Server appointments, analyses and medication entries from today on.
Entries upcomingOf(const Entries& entries, const QDateTime& now);
// Up to three category colours, in the order the categories first occur.
std::vector<QColor> dotColorsForDay(QDate day, const Entries& entries);
int countInMonth(QDate month, const Entries& entries);

} // namespace zivazivu
