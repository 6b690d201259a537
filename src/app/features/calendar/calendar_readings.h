// The active person's weigh-ins and vital-sign readings counted by local
// day. The calendar makes no entries of them, so that the month counts only
// its events and mirrors; its day panel says what else the chosen day holds.
#pragma once

#include "models/bmi_entry.h"
#include "models/vitals_entry.h"

#include <QDate>
#include <QVariantList>

#include <QCoroTask>

#include <map>
#include <optional>
#include <vector>

namespace zivazivu {

class AppLocalizations;

struct DayReadings {
    int weighIns = 0;
    int readings = 0;
};

using ReadingsByDay = std::map<QDate, DayReadings>;

ReadingsByDay readingsByDay(const std::vector<BmiEntry>& weighIns,
                            const std::vector<VitalsEntry>& readings);

// Never fails: a list that cannot be read counts nothing.
QCoro::Task<std::optional<ReadingsByDay>> loadReadingsByDay();

// {kind, text, route} per kind the day holds, weigh-ins first.
QVariantList dayReadingViews(const DayReadings& day, const AppLocalizations& texts);

} // namespace zivazivu
