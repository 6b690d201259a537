// Today's mood notes, newest first, as the wellbeing card and picker show
// them: the newest note's look and the line "Today: …".
#pragma once

#include "models/mood_entry.h"

#include <QObject>
#include <QRectF>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace zivazivu {

class TodayMoods : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY changed)
    // Changes with the newest note's id or the count: the line cross-fades.
    Q_PROPERTY(QString revision READ revision NOTIFY changed)
    // "Today: Anxious (a lot) · 2 entries"; empty without notes.
    Q_PROPERTY(QString line READ line NOTIFY changed)
    Q_PROPERTY(QString newestGlyph READ newestGlyph NOTIFY changed)
    // The newest note's dimension index; -1 without note or dimension.
    Q_PROPERTY(int newestDimension READ newestDimension NOTIFY changed)
    // {glyph, dimension} of the newest six, newest first.
    Q_PROPERTY(QVariantList tokens READ tokens NOTIFY changed)
public:
    static constexpr int kTokens = 6;

    explicit TodayMoods(QObject* parent = nullptr);

    // Opens the check-in overlay on these notes, growing from `origin`.
    Q_INVOKABLE void openCheckIn(const QRectF& origin) const;

    const std::vector<MoodEntry>& entries() const { return m_entries; }
    void setEntries(std::vector<MoodEntry> entries);
    void prepend(const MoodEntry& entry);
    // The newest note for a mood key, or none.
    const MoodEntry* newestFor(const QString& key) const;

    int count() const { return static_cast<int>(m_entries.size()); }
    QString revision() const;
    QString line() const;
    QString newestGlyph() const;
    int newestDimension() const;
    QVariantList tokens() const;

Q_SIGNALS:
    void changed();

private:
    std::vector<MoodEntry> m_entries;
};

// The index of a note's dimension, -1 without one.
int dimensionIndexOf(const MoodEntry& entry);

} // namespace zivazivu
