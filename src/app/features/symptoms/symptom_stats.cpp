/*
 * Walks the notes once, in whatever order they come, to gather counts, a rating sum and the latest
 * time, then derives the top name and the mean.
 */
#include "features/symptoms/symptom_stats.h"

#include <QHash>

namespace zivazivu {

SymptomStats SymptomStats::of(const std::vector<SymptomEntry>& notes, const QDateTime& now) {
    const QDateTime weekStart = now.addSecs(-7 * 24 * 3600);
    const QDateTime monthStart = now.addSecs(-30 * 24 * 3600);
    SymptomStats stats;
    QHash<QString, int> counts;
    QHash<QString, QString> spelling;
    // QHash iterates in no fixed order, so the first-met order is kept here for breaking ties.
    QStringList order;
    double sum = 0;
    int rated = 0;
    for (const SymptomEntry& note : notes) {
        if (note.createdAt > weekStart)
            ++stats.weekCount;
        const QString written = note.name.trimmed();
        const QString key = written.toLower();
        if (!key.isEmpty()) {
            if (!counts.contains(key)) {
                order.append(key);
                spelling.insert(key, written);
            }
            ++counts[key];
        }
        if (note.severity && note.createdAt > monthStart) {
            sum += double(*note.severity);
            ++rated;
        }
        if (!stats.lastAt || note.createdAt > *stats.lastAt)
            stats.lastAt = note.createdAt;
    }
    for (const QString& key : order) {
        // Strictly greater: with two names at 2 each, the second does not replace the first.
        if (counts.value(key) > stats.topCount) {
            stats.topCount = counts.value(key);
            stats.topName = spelling.value(key);
        }
    }
    // Without a rated note the mean stays unset, which also avoids 0/0.
    if (rated > 0)
        stats.monthAverage = sum / rated;
    return stats;
}

} // namespace zivazivu
