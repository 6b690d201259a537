// What the app server keeps for one pregnancy condition: the ticked
// milestones, the kick-count sessions and the timed contractions.
#pragma once

#include "models/condition_entry.h"
#include "models/json_fields.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct PregnancyLog {
    qint64 id = 0;
    std::optional<QString> kind;
    std::optional<QString> key;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    std::optional<qint64> count;
    std::optional<QString> note;

    // Fails without a readable "started_at".
    static PregnancyLog fromJson(const json::Object& object);
    // Absent without an end.
    std::optional<qint64> durationSeconds() const;
};

struct PregnancyOverview {
    std::optional<PregnancyInfo> info;
    // Milestone key → the id of the log that ticked it.
    QHash<QString, qint64> milestonesDone;
    std::vector<PregnancyLog> kicks;
    std::vector<PregnancyLog> contractions;

    static PregnancyOverview fromJson(const json::Object& object);
    PregnancyOverview copyWith(QHash<QString, qint64> milestonesDone) const;
};

} // namespace zivazivu
