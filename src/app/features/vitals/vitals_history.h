// The history of the vitals dashboard: the period's readings newest first,
// at most 40, grouped by their local calendar day.
#pragma once

#include "models/vitals_entry.h"

#include <QDate>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace zivazivu {

class AppLocalizations;
class LocaleFormat;

inline constexpr std::size_t kHistoryLimit = 40;

// Red from stage 1 up, amber for high-normal, else green (low included).
QString pressureColor(qint64 systolic, qint64 diastolic);

struct HistoryDay {
    QDate day;
    std::vector<VitalsEntry> entries; // newest first
};

std::vector<HistoryDay> historyDays(std::vector<VitalsEntry> entries);

// "Today", "Yesterday" (the calendar day before), else "MMMMEEEEd" with a
// capital first letter.
QString historyDayLabel(QDate day, QDate today, const AppLocalizations& t,
                        const LocaleFormat& format);

// One row: "main", "unit" ("mmHg" after a pressure, else empty), "detail",
// "color", "icon" (a glyph), "source", "time", "first", "id" (or null) and
// "swipeable" (only readings entered by hand).
QVariantMap historyRowView(const VitalsEntry& entry, bool first, const AppLocalizations& t,
                           const LocaleFormat& format);

// The days, each "label" and "rows".
QVariantList historyView(const std::vector<VitalsEntry>& entries, QDate today,
                         const AppLocalizations& t, const LocaleFormat& format);

} // namespace zivazivu
