// The pure model of the symptom timeline: symptom series and medications
// clipped to whole days, and the ordered rows of one grouping.
#pragma once

#include "features/calendar/timeline_window.h"
#include "features/medical_history/body_regions.h"
#include "models/calendar_event.h"
#include "models/condition_entry.h"
#include "models/medication_entry.h"
#include "models/medication_intake_entry.h"
#include "models/symptom_entry.h"
#include "models/symptom_series_entry.h"

#include <QSet>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zivazivu {

enum class TimelineMode { conditions, symptoms, body };
enum class TimelineRowKind { appointments, group, condition, symptom, medication };

struct SeriesSpan {
    SymptomSeriesEntry series;
    QDate start;
    QDate lastNoted;
    // Today while an open series was not noted today; never before start.
    QDate end;
    // The worst severity noted each day; none for a day noted without one.
    std::map<QDate, std::optional<int>> severityByDay;

    SeriesSpan(SymptomSeriesEntry series, QDate today);
    int maxSeverity() const;
};

struct MedicationSpan {
    MedicationEntry medication;
    QDate start;
    std::optional<QDate> end; // none while it goes on
    // Drawn as a period; otherwise only on intake days (taken as needed).
    bool continuous = false;
    std::map<QDate, int> dosesByDay;
    QDate today;

    MedicationSpan(MedicationEntry medication, const std::vector<MedicationIntakeEntry>& intakes,
                   QDate today);
    QDate drawnEnd() const;
    QDate lastDay() const;
    int doseCount() const;
    bool visibleIn(const TimelineWindow& window) const;
};

struct TimelineRow {
    TimelineRowKind kind = TimelineRowKind::appointments;
    QString label;
    std::optional<ConditionEntry> condition;
    std::optional<BodyRegion> region;
    std::vector<SeriesSpan> spans; // oldest start first
    std::optional<MedicationSpan> medication;
    bool nested = false;
    bool conditionDot = false;

    const SymptomSeriesEntry& latest() const { return spans.back().series; }
    QString name() const { return latest().name; }
};

struct TimelineRowTexts {
    QString medications;
    QString unlinked;
    QString treatments;
    std::function<QString(BodyRegion)> region;
};

std::vector<TimelineRow> buildTimelineRows(const std::vector<ConditionEntry>& conditions,
                                           const std::vector<MedicationSpan>& medications,
                                           TimelineMode mode, const TimelineRowTexts& texts,
                                           const std::vector<SymptomSeriesEntry>& series,
                                           QDate today, const TimelineWindow& window);

// The person's own appointments and analyses made here, not deleted,
// earliest first.
std::vector<CalendarScheduledEvent>
timelineAppointments(const std::vector<CalendarScheduledEvent>& events);

// The open series needing a check with the oldest last note, skipping the
// ones put off.
std::optional<SymptomSeriesEntry> nextCheck(const std::vector<SymptomSeriesEntry>& series,
                                            const QSet<qint64>& putOff);

// When the symptom the check asks about was last noted: its newest note in
// any series of the same symptom or in the symptom list, which also holds
// notes that joined no series.
QDateTime lastNotedOf(const std::vector<SymptomSeriesEntry>& series,
                      const std::vector<SymptomEntry>& notes, const SymptomSeriesEntry& check);

// A time without a zone is the server's UTC wall clock.
QDate intakeDay(const MedicationIntakeEntry& intake);
QDate conditionStart(const ConditionEntry& condition);
// None while active or chronic; a finished one without end lasts its start.
std::optional<QDate> conditionEnd(const ConditionEntry& condition);

} // namespace zivazivu
