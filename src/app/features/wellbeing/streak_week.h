// What the streak corner card says: its headline, its message, the days text
// and the week's seven day marks, Monday first.
#pragma once

#include "models/journal_streak.h"
#include "state/streak_note.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zivazivu {

enum class DayMark { done, missed, open, future };

struct WeekDay {
    QDate date;
    DayMark mark = DayMark::future;
    bool isToday = false;
};

// The week of the streak's today, Monday first. A past day is missed only
// after the first logged day; without logged days none is.
std::vector<WeekDay> weekOf(const JournalStreak& streak);
// "1 day" for one, else the plural form of the language.
QString zileLabel(qint64 n);
QString streakHeadline(const JournalStreak& streak, bool hasNote);
// The message line of a card opened without a note.
QString streakMessage(const JournalStreak& streak);
// The title, and " · " and the label when the trimmed label is not empty.
QString noteMessage(const StreakNoteInfo& note);
// Short weekday names of the locale, Monday first, and their first letters.
QStringList dayNames();
QStringList dayLetters();

} // namespace zivazivu
