// What the symptom timeline loads for a day window, and the series
// operations it runs.
#pragma once

#include "models/calendar_event.h"
#include "models/condition_entry.h"
#include "models/medication_entry.h"
#include "models/medication_intake_entry.h"
#include "models/symptom_entry.h"
#include "models/symptom_series_entry.h"

#include <QCoroTask>
#include <QDate>

#include <functional>
#include <vector>

namespace zivazivu {

struct TimelineData {
    std::vector<SymptomSeriesEntry> series;
    std::vector<ConditionEntry> conditions;
    std::vector<CalendarScheduledEvent> appointments; // already timelineAppointments
    std::vector<MedicationEntry> medications;
    std::vector<MedicationIntakeEntry> intakes;
    std::vector<SymptomEntry> symptoms; // the notes of the window, in or out of a series
};

using TimelineLoader = std::function<QCoro::Task<TimelineData>(QDate firstDay, QDate lastDay)>;

// Series, conditions and events must load; medications and intakes only
// drop their capsules when they fail, the symptom notes only the check's
// newest date.
QCoro::Task<TimelineData> defaultTimelineLoader(QDate firstDay, QDate lastDay);

struct TimelineActions {
    std::function<QCoro::Task<void>(qint64 seriesId)> close;
    std::function<QCoro::Task<void>(qint64 seriesId)> reopen;
    std::function<QCoro::Task<void>(qint64 seriesId)> delete_;
    std::function<QCoro::Task<void>(SymptomSeriesEntry series, int severity)> noteToday;

    // The server's series operations; a note today joins the series.
    static TimelineActions server();
};

} // namespace zivazivu
