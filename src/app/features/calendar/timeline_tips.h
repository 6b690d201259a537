// The texts of the symptom timeline's tooltips.
#pragma once

#include "features/calendar/timeline_model.h"

#include <QString>

#include <optional>

namespace zivazivu {

// The day number, a blank and the short month; the year follows when asked
// and not the current one.
QString timelineDay(QDate day, bool withYear = false, QDate today = {});

QString conditionTip(const ConditionEntry& condition, QDate today);
QString seriesTip(const SeriesSpan& span, const std::optional<ConditionEntry>& condition);
QString medicationTip(const MedicationSpan& span);
QString capsuleTip(const MedicationSpan& span, QDate day);
// Whether the appointment took place by now.
bool appointmentDone(const CalendarScheduledEvent& event, const QDateTime& now);
QString appointmentTip(const CalendarScheduledEvent& event, const QDateTime& now);

} // namespace zivazivu
