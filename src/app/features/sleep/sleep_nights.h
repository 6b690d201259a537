// The sleep screen's arithmetic: the stages of an entry, one entry per night
// and the nights' average and short count.
#pragma once

#include "models/sleep_entry.h"

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

namespace zivazivu {

// Stage ("deep", "rem", "light", "awake") to whole minutes, in the order in
// which the stages first appear.
using StageMinutes = std::vector<std::pair<QString, qint64>>;

// None for an absent or empty text, a text that is not a JSON object, or a
// stage member whose value is not a number or whose minutes, alone or added
// up, pass the range of a whole number; members of other names are skipped
// whatever they hold.
StageMinutes stagesOf(const SleepEntry& entry);
qint64 stageMinutes(const StageMinutes& stages, const QString& stage);
// The time asleep: the entry's length without its awake stage, never below 0.
qint64 asleepMinutes(const SleepEntry& entry);

// The local calendar date of the entry's end.
QDate nightOf(const SleepEntry& entry);

// The entries by end, newest first (a stable sort of the server's order).
std::vector<SleepEntry> newestFirst(const std::vector<SleepEntry>& entries);

struct SleepNights {
    std::vector<std::pair<QDate, SleepEntry>> nights; // oldest first
    qint64 averageMin = 0;                            // truncated
    int shortNights = 0;                              // under 360 minutes
};

// Each night keeps its longest entry; on equal length the one that ended
// later.
SleepNights sleepNights(const std::vector<SleepEntry>& entries);

constexpr qint64 kShortNightMin = 360;

} // namespace zivazivu
