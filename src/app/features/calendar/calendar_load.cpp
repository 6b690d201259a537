/*
 * Loads the entries for a week and a month, joining server events with mirrors made from symptom
 * notes, moods and busy blocks. The category filter decides which sources are asked. The server
 * lists are essential, so their failure fails the load; a mirror source that fails is logged and
 * adds nothing, or its cached entries in the case of symptoms. The symptom mirrors travel back in
 * the result so that a later request can hand them in as its cache.
 */
#include "features/calendar/calendar_load.h"

#include "core/network/http_failure.h"
#include "services/calendar_events_api.h"
#include "services/mood_api.h"
#include "services/service_failure.h"
#include "services/symptoms_api.h"
#include "state/calendar_sync_service.h"

#include <QLoggingCategory>

#include <algorithm>

namespace zivazivu {

namespace {

Q_LOGGING_CATEGORY(lcCalendar, "zivazivu.calendar")

bool wants(std::optional<EventCategory> filter, EventCategory category) {
    return !filter || *filter == category;
}

QCoro::Task<Entries> serverEvents(TimeWindow window, std::optional<EventCategory> filter) {
    if (!asksServer(filter))
        co_return Entries{};
    co_return co_await CalendarEventsApi::getEvents(window.start, window.end, filter,
                                                    EventScope::account);
}

struct SymptomFetch {
    std::optional<std::vector<SymptomEntry>> notes;
    std::optional<Entries> mirrors;
};

// Notes are returned only after a fresh fetch, so empty notes mean that none was made or that it
// failed, not that there are no symptoms. A filter without symptoms returns neither notes nor the
// cache passed in.
QCoro::Task<SymptomFetch> loadSymptomMirrors(std::optional<EventCategory> filter, bool refresh,
                                             std::optional<Entries> cache) {
    if (!wants(filter, EventCategory::symptom))
        co_return SymptomFetch{std::nullopt, std::nullopt};
    if (cache && !refresh)
        co_return SymptomFetch{std::nullopt, std::move(cache)};
    try {
        std::vector<SymptomEntry> notes = co_await SymptomsApi::listAll();
        // Built before the notes are moved into the result.
        Entries mirrors = symptomMirrors(notes);
        co_return SymptomFetch{std::move(notes), std::move(mirrors)};
    } catch (...) {
        qCWarning(lcCalendar).noquote() << "Simptomele nu au putut fi încărcate în calendar: " +
                                               failureSummary(std::current_exception());
        // The cache is still whole here, as it is moved from only in the branch that returned
        // early. A failed refresh thus keeps the earlier mirrors, if there were any.
        co_return SymptomFetch{std::nullopt, std::move(cache)};
    }
}

QCoro::Task<Entries> loadMoodMirrors(std::optional<EventCategory> filter, TimeWindow span) {
    if (!wants(filter, EventCategory::mood))
        co_return Entries{};
    try {
        Entries mirrors;
        for (const MoodEntry& note : co_await MoodApi::list(span.start, span.end, 200))
            mirrors.push_back(CalendarScheduledEvent::fromMood(note));
        co_return mirrors;
    } catch (...) {
        qCWarning(lcCalendar).noquote() << "Stările nu au putut fi încărcate în calendar: " +
                                               failureSummary(std::current_exception());
        co_return Entries{};
    }
}

QCoro::Task<Entries> loadBusyMirrors(std::optional<EventCategory> filter) {
    if (!wants(filter, EventCategory::busy))
        co_return Entries{};
    try {
        co_return co_await CalendarSyncService::instance().busyBlocks();
    } catch (...) {
        qCWarning(lcCalendar).noquote() << "Ocupat: " + failureSummary(std::current_exception());
        co_return Entries{};
    }
}

Entries joined(Entries server, const Entries& mirrors, const TimeWindow& window) {
    // The mirrors may reach beyond this window, so they are cut to it first. They are appended
    // after the server's events, and the stable sort keeps that order for equal starts.
    for (const CalendarScheduledEvent& mirror : startingIn(mirrors, window))
        server.push_back(mirror);
    sortByStart(server);
    return server;
}

} // namespace

bool asksServer(std::optional<EventCategory> filter) {
    // Symptoms are not excluded: that filter asks the server as well as the symptom notes.
    return !filter || (*filter != EventCategory::mood && *filter != EventCategory::weight &&
                       *filter != EventCategory::busy);
}

Entries symptomMirrors(const std::vector<SymptomEntry>& notes) {
    Entries mirrors;
    for (const SymptomEntry& note : notes) {
        if (note.source != QStringLiteral("calendar_event"))
            mirrors.push_back(CalendarScheduledEvent::fromSymptom(note));
    }
    return mirrors;
}

QCoro::Task<CalendarLoadResult> loadCalendar(CalendarLoadRequest request) {
    // One span covers both windows, so moods are fetched once. A week from 31 August beside a
    // month window from 1 September to 31 October gives 31 August to 31 October.
    const TimeWindow span{std::min(request.week.start, request.month.start),
                          std::max(request.week.end, request.month.end)};
    // Started together; each runs until its first wait before the next starts.
    auto week = serverEvents(request.week, request.filter);
    auto month = serverEvents(request.month, request.filter);
    auto symptoms = loadSymptomMirrors(request.filter, request.refreshSymptoms,
                                       std::move(request.symptomMirrorCache));
    auto moods = loadMoodMirrors(request.filter, span);
    auto busy = loadBusyMirrors(request.filter);
    // Every loader is awaited before a failure of the server lists surfaces.
    std::exception_ptr failure;
    Entries weekEvents, monthEvents;
    try {
        weekEvents = co_await std::move(week);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        monthEvents = co_await std::move(month);
    } catch (...) {
        // If both lists fail, the week's failure is the one passed on.
        failure = failure ? failure : std::current_exception();
    }
    SymptomFetch symptomFetch = co_await std::move(symptoms);
    const Entries moodMirrors = co_await std::move(moods);
    const Entries busyMirrors = co_await std::move(busy);
    Entries mirrors = symptomFetch.mirrors.value_or(Entries{});
    mirrors.insert(mirrors.end(), moodMirrors.begin(), moodMirrors.end());
    mirrors.insert(mirrors.end(), busyMirrors.begin(), busyMirrors.end());
    // Thrown only now, once no loader is left running; the result is built only when both lists
    // arrived.
    if (failure)
        std::rethrow_exception(failure);
    CalendarLoadResult result;
    result.week = joined(std::move(weekEvents), mirrors, request.week);
    result.month = joined(std::move(monthEvents), mirrors, request.month);
    // Empty unless the symptoms were fetched anew in this load.
    result.symptoms = std::move(symptomFetch.notes);
    result.symptomMirrorCache = std::move(symptomFetch.mirrors);
    co_return result;
}

// Rethrows the stored exception to find its type, the specific types before the general one. The
// pointer must not be null. Only the kind and status go into the text, never the exception's own
// message.
QString failureSummary(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& e) {
        return HttpFailure::kindName(e.kind()) + QStringLiteral(", status %1").arg(e.status());
    } catch (const ServiceFailure& e) {
        return QStringLiteral("status %1").arg(e.status());
    } catch (const std::exception&) {
        return QStringLiteral("failure");
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

} // namespace zivazivu
