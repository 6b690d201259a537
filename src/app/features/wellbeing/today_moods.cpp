/*
 * Keeps the day's mood notes in one list and derives the card's line, glyphs and dimension indexes
 * from it on each read. The front entry counts as the newest, so setEntries() must receive the
 * list in that order and prepend() a note newer than the rest. A single changed() covers every
 * derived value.
 */
#include "features/wellbeing/today_moods.h"

#include "features/wellbeing/mood_glyphs.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "models/wellbeing.h"
#include "state/wellbeing_requests.h"

namespace zivazivu {

TodayMoods::TodayMoods(QObject* parent)
    : QObject(parent) {
    // The line holds translated words, so a language change must make its readers ask again
    // although the notes are the same.
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this, &TodayMoods::changed);
}

void TodayMoods::openCheckIn(const QRectF& origin) const {
    WellbeingRequests::instance().open(origin, m_entries);
}

void TodayMoods::setEntries(std::vector<MoodEntry> entries) {
    m_entries = std::move(entries);
    Q_EMIT changed();
}

void TodayMoods::prepend(const MoodEntry& entry) {
    m_entries.insert(m_entries.begin(), entry);
    Q_EMIT changed();
}

// The pointer leads into m_entries: setEntries() or prepend() may leave it dangling, so use it at
// once and do not store it.
const MoodEntry* TodayMoods::newestFor(const QString& key) const {
    for (const MoodEntry& entry : m_entries) {
        if (entry.mood == key)
            return &entry;
    }
    return nullptr;
}

QString TodayMoods::revision() const {
    if (m_entries.empty())
        return {};
    // Id 12 as the newest of 3 notes gives "12/3". A changed text under the same id and count
    // leaves the revision as it is.
    return QString::number(m_entries.front().id) + u'/' + QString::number(count());
}

QString TodayMoods::line() const {
    if (m_entries.empty())
        return {};
    const auto t = T();
    const MoodDescription newest = describeMood(m_entries.front());
    QString text = t->wcAziLabel(newest.label);
    if (newest.intensity)
        text += QStringLiteral(" (") + intensityLabel(*newest.intensity) + u')';
    // A single note gets no count, since the line already describes it in full.
    if (count() >= 2)
        text += QStringLiteral(" · ") + t->plEntries(count());
    return text;
}

QString TodayMoods::newestGlyph() const {
    return m_entries.empty() ? QString() : lucideGlyph(describeMood(m_entries.front()).icon);
}

int TodayMoods::newestDimension() const {
    return m_entries.empty() ? -1 : dimensionIndexOf(m_entries.front());
}

QVariantList TodayMoods::tokens() const {
    QVariantList list;
    for (const MoodEntry& entry : m_entries) {
        // Checked before appending, so a seventh note is left out here while count() still
        // includes it.
        if (list.size() == kTokens)
            break;
        list.append(QVariantMap{{QStringLiteral("glyph"), lucideGlyph(describeMood(entry).icon)},
                                {QStringLiteral("dimension"), dimensionIndexOf(entry)}});
    }
    return list;
}

int dimensionIndexOf(const MoodEntry& entry) {
    const std::optional<WellbeingDimension> dimension = dimensionOf(entry);
    return dimension ? static_cast<int>(*dimension) : -1;
}

} // namespace zivazivu

#include "moc_today_moods.cpp"
