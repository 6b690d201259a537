/*
 * Loads what the timeline shows for a run of days with six requests in flight at once, and wraps
 * the server's series operations as callbacks that return nothing. Three lists are required and go
 * through settle and take; the other three go through optionalList, which turns a failure into an
 * empty list. The results meet in one TimelineData after all six have been awaited.
 */
#include "features/calendar/timeline_loader.h"

#include "features/calendar/calendar_load.h"
#include "features/calendar/timeline_model.h"
#include "services/calendar_events_api.h"
#include "services/conditions_api.h"
#include "services/history_api.h"
#include "services/settled.h"
#include "services/symptom_series_api.h"
#include "services/symptoms_api.h"

#include <QLoggingCategory>

namespace zivazivu {

namespace {

Q_LOGGING_CATEGORY(lcTimeline, "zivazivu.timeline")

QDateTime midnight(QDate day) {
    return QDateTime(day, QTime(0, 0), Qt::LocalTime);
}

// Runs as a coroutine of its own, so a failure is logged and replaced here and does not reach the
// co_await in defaultTimelineLoader.
template <class T> QCoro::Task<std::vector<T>> optionalList(QCoro::Task<std::vector<T>> task) {
    try {
        co_return co_await std::move(task);
    } catch (...) {
        qCWarning(lcTimeline).noquote() << "O listă a timeline-ului nu a putut fi încărcată: " +
                                               failureSummary(std::current_exception());
        co_return std::vector<T>{};
    }
}

QCoro::Task<void> dropResult(QCoro::Task<SymptomSeriesEntry> task) {
    co_await std::move(task);
}

} // namespace

QCoro::Task<TimelineData> defaultTimelineLoader(QDate firstDay, QDate lastDay) {
    // For 1 to 7 May the ranges run from 1 May 00:00 to 8 May 00:00 local time, which covers the
    // last day whole.
    const QDate after = lastDay.addDays(1);
    // Started together; each runs until its first wait before the next starts.
    auto series = settle(SymptomSeriesApi::list(midnight(firstDay), midnight(after)));
    auto conditions = settle(ConditionsApi::list());
    auto events = settle(CalendarEventsApi::getEvents(midnight(firstDay), midnight(after)));
    auto medications = optionalList(HistoryApi::listMedicationsWithLinks());
    // One day more on each side, because intakeDay can move an intake to the neighbouring local
    // day: 23:30 UTC is already tomorrow at UTC+2.
    auto intakes = optionalList(HistoryApi::intakesBetween(firstDay.addDays(-1), after));
    auto symptoms = optionalList(SymptomsApi::listBetween(midnight(firstDay), midnight(after)));
    auto seriesOutcome = co_await std::move(series);
    auto conditionsOutcome = co_await std::move(conditions);
    auto eventsOutcome = co_await std::move(events);
    TimelineData data;
    data.medications = co_await std::move(medications);
    data.intakes = co_await std::move(intakes);
    data.symptoms = co_await std::move(symptoms);
    // Taken only now, so that a failed required list ends the load after all requests have been
    // awaited.
    data.series = take(seriesOutcome);
    data.conditions = take(conditionsOutcome);
    data.appointments = timelineAppointments(take(eventsOutcome));
    co_return data;
}

TimelineActions TimelineActions::server() {
    return {
        [](qint64 id) { return dropResult(SymptomSeriesApi::close(id)); },
        [](qint64 id) { return dropResult(SymptomSeriesApi::reopen(id)); },
        [](qint64 id) { return SymptomSeriesApi::delete_(id); },
        [](SymptomSeriesEntry series, int severity) -> QCoro::Task<void> {
            SymptomInput note;
            note.name = series.name;
            note.severity = severity;
            note.seriesId = series.id;
            co_await SymptomsApi::create(std::move(note));
        },
    };
}

} // namespace zivazivu
