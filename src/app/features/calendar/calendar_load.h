// One load of the calendar page: the account's server events of the week
// and month windows and the mirrors of the active person's notes, fetched
// together. The mirror loaders never fail the load; a server list does.
#pragma once

#include "features/calendar/calendar_entries.h"
#include "models/symptom_entry.h"

#include <QCoroTask>

#include <exception>
#include <optional>
#include <vector>

namespace zivazivu {

struct CalendarLoadRequest {
    TimeWindow week;
    TimeWindow month;
    std::optional<EventCategory> filter;
    bool refreshSymptoms = false;
    std::optional<Entries> symptomMirrorCache;
};

struct CalendarLoadResult {
    Entries week;  // sorted by start
    Entries month; // sorted by start
    // Set when the notes were fetched anew.
    std::optional<std::vector<SymptomEntry>> symptoms;
    std::optional<Entries> symptomMirrorCache;
};

// Mood, weight and busy live only as mirrors: the server is not asked.
bool asksServer(std::optional<EventCategory> filter);
// A note made from a calendar event shows as that event, not as a mirror.
Entries symptomMirrors(const std::vector<SymptomEntry>& notes);

QCoro::Task<CalendarLoadResult> loadCalendar(CalendarLoadRequest request);

// The kind and status of a failure for the debug log, never a body.
QString failureSummary(std::exception_ptr failure);

} // namespace zivazivu
