// The active person's mood notes ("/moods") and logging streak ("/streak").
#pragma once

#include "models/journal_streak.h"
#include "models/mood_entry.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace zivazivu {

class MoodApi {
public:
    MoodApi() = delete;

    static QCoro::Task<std::vector<MoodEntry>> list(std::optional<QDateTime> from, QDateTime to,
                                                    int limit = 50);
    // emoji and note are left out when empty, tags when there are none.
    static QCoro::Task<MoodEntry> create(QString mood, qint64 score, QString emoji,
                                         std::optional<QString> note, QStringList tags);
    static QCoro::Task<void> delete_(qint64 id);
};

class StreakApi {
public:
    StreakApi() = delete;

    static QCoro::Task<JournalStreak> get();
};

} // namespace zivazivu
