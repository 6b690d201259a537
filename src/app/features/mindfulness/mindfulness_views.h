// What the mindfulness screen draws from a load: the mood dots, the notes by
// day and the meditation card, as QML reads them.
#pragma once

#include "features/mindfulness/mindfulness_data.h"

#include <QDate>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace zivazivu {

class AppLocalizations;
class LocaleFormat;

inline constexpr std::size_t kMoodDays = 30;
inline constexpr std::size_t kSessionRows = 10;

// Newest first by creation time.
std::vector<MoodEntry> notesNewestFirst(std::vector<MoodEntry> notes);
// The notes created on `today`, local time; the order is kept.
std::vector<MoodEntry> notesOf(const std::vector<MoodEntry>& notes, QDate today);

// One dot per note, oldest first: "color" (empty for the accent) and "tip".
QVariantList moodDotsView(const std::vector<MoodEntry>& newestFirst, const LocaleFormat& format);

// One note's tile: "glyph", "color", "title", "dimension", "time", "note",
// "tags".
QVariantMap moodTileView(const MoodEntry& entry, const LocaleFormat& format);

// The newest 30 local dates with notes, each "label" and "notes" (tiles,
// newest first).
QVariantList moodDaysView(const std::vector<MoodEntry>& newestFirst, QDate today,
                          const AppLocalizations& t, const LocaleFormat& format);

// "total" minutes, "count" ("3 sessions"), "source" of the newest session and
// "rows" of the newest ten: "name", "value" (when it started) and "source".
QVariantMap sessionsView(std::vector<HealthRecord> records, const QDateTime& now,
                         const AppLocalizations& t);

} // namespace zivazivu
