/*
 * Holds the note shown and loads, once, the other notes with the same normalized name for the bars
 * and lines. The load starts when an entry is present and, under QML, only after
 * componentComplete, so that notes and entry may be set in either order. Loading and deleting are
 * coroutines that may outlive the object, so each checks a QPointer after its await before
 * touching members. Property changes are announced through the one signal viewChanged.
 */
#include "features/symptoms/symptom_viewer_state.h"

#include "core/clock.h"
#include "features/medical_history/body_regions.h"
#include "features/symptoms/severity_palette.h"
#include "features/symptoms/symptom_time.h"
#include "features/symptoms/symptom_views.h"
#include "l10n/t.h"
#include "services/symptoms_api.h"
#include "state/app_notice.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {
namespace {

constexpr std::size_t kBars = 14;
constexpr std::size_t kLines = 5;

// Takes the notes by value so that they live in the coroutine's frame, independent of the loader
// that supplied them.
QCoro::Task<std::vector<SymptomEntry>> answered(std::vector<SymptomEntry> notes) {
    co_return notes;
}

std::optional<int> intensityOf(const SymptomEntry& note) {
    return note.severity ? std::optional<int>(int(*note.severity)) : std::nullopt;
}

} // namespace

SymptomViewerState::SymptomViewerState(QObject* parent)
    : QObject(parent)
    , m_loadNotes([] { return SymptomsApi::list(); })
    , m_remove([](qint64 id) { return SymptomsApi::delete_(id); }) {}

QVariant SymptomViewerState::entry() const {
    return m_entry ? QVariant::fromValue(*m_entry) : QVariant();
}

// A value of another type is ignored and the present note stays. While QML is still building the
// object, the load is left to componentComplete.
void SymptomViewerState::setEntry(const QVariant& entry) {
    if (!entry.canConvert<SymptomEntry>())
        return;
    m_entry = entry.value<SymptomEntry>();
    Q_EMIT viewChanged();
    if (!m_building)
        startLoad();
}

void SymptomViewerState::setNotes(const QVariantList& notes) {
    m_notes = notes;
    // An empty list leaves the loader as it was, the server's by default.
    if (notes.isEmpty())
        return;
    std::vector<SymptomEntry> held;
    for (const QVariant& note : notes)
        if (note.canConvert<SymptomEntry>())
            held.push_back(note.value<SymptomEntry>());
    m_loadNotes = [held] { return answered(held); };
}

void SymptomViewerState::componentComplete() {
    m_building = false;
    startLoad();
}

void SymptomViewerState::startLoad() {
    // The flag is never reset, so setting another entry later updates the card but does not load
    // again.
    if (m_loadStarted || !m_entry)
        return;
    m_loadStarted = true;
    runLoad(normalizeSymptomName(m_entry->name));
}

QVariantMap SymptomViewerState::view() const {
    if (!m_entry)
        return {};
    return symptomCardView(*T(), appLocaleTag(), *m_entry, Clock::instance().now());
}

QVariantList SymptomViewerState::bars() const {
    QVariantList out;
    if (!m_history || !m_entry)
        return out;
    const std::size_t count = std::min(kBars, m_history->size());
    // Counts down because the history is newest first and the bars run oldest first: with 3 notes
    // the indexes are 2, 1, 0. The test comes before the decrement takes effect, so the unsigned
    // index ends the loop at zero.
    for (std::size_t i = count; i-- > 0;) {
        const SymptomEntry& note = (*m_history)[i];
        // A note without a rating gets the height of a 3, which is 3 / 10 * 54 + 10 = 26.2, while
        // its colour is still asked for without a rating. A 10 gives 64.
        const double intensity = double(note.severity.value_or(3));
        out.append(QVariantMap{{QStringLiteral("height"), intensity / 10 * 54 + 10},
                               {QStringLiteral("color"), severityColor(intensityOf(note))},
                               {QStringLiteral("current"), note.id == m_entry->id}});
    }
    return out;
}

QVariantList SymptomViewerState::lines() const {
    QVariantList out;
    if (!m_history || !m_entry)
        return out;
    const auto texts = T();
    const QString tag = appLocaleTag();
    const QDateTime now = Clock::instance().now();
    const std::size_t count = std::min(kLines, m_history->size());
    for (std::size_t i = 0; i < count; ++i) {
        const SymptomEntry& note = (*m_history)[i];
        out.append(QVariantMap{
            {QStringLiteral("when"), symptomViewerTime(*texts, tag, note.createdAt, now)},
            {QStringLiteral("color"), severityColor(intensityOf(note))},
            {QStringLiteral("value"), note.severity
                                          ? QString::number(*note.severity) + QStringLiteral("/10")
                                          : QStringLiteral("—")},
            {QStringLiteral("current"), note.id == m_entry->id}});
    }
    return out;
}

// The key is a copy, so a change of m_entry during the wait does not alter which notes are
// matched.
QCoro::Task<void> SymptomViewerState::runLoad(QString key) {
    QPointer<SymptomViewerState> self(this);
    std::vector<SymptomEntry> same;
    try {
        const std::vector<SymptomEntry> notes = co_await m_loadNotes();
        for (const SymptomEntry& note : notes)
            if (normalizeSymptomName(note.name) == key)
                same.push_back(note);
        // Newest first is what bars() and lines() rely on when they take the front of the list.
        // Notes of equal time keep the loader's order.
        std::stable_sort(
            same.begin(), same.end(),
            [](const SymptomEntry& a, const SymptomEntry& b) { return a.createdAt > b.createdAt; });
    } catch (...) {
        // A failed load ends as an empty history that counts as loaded, without a notice.
        same.clear();
    }
    if (!self)
        co_return;
    m_history = std::move(same);
    Q_EMIT viewChanged();
}

void SymptomViewerState::remove() {
    // The flag stays set after a successful delete, so a second call does nothing; only a failure
    // clears it.
    if (!m_entry || m_deleting)
        return;
    m_deleting = true;
    Q_EMIT viewChanged();
    runRemove(m_entry->id);
}

QCoro::Task<void> SymptomViewerState::runRemove(qint64 id) {
    QPointer<SymptomViewerState> self(this);
    try {
        co_await m_remove(id);
    } catch (...) {
        // The object may have gone during the wait; then not even the notice is shown.
        if (!self)
            co_return;
        m_deleting = false;
        AppNotice::instance().show(T()->mdsStergereaNuAReusit(), AppNotice::Tone::Error);
        Q_EMIT viewChanged();
        co_return;
    }
    if (!self)
        co_return;
    AppNotice::instance().show(T()->cpSimptomSters());
    Q_EMIT deleted();
}

void SymptomViewerState::replaceNote(const QVariant& entry) {
    if (!entry.canConvert<SymptomEntry>())
        return;
    m_entry = entry.value<SymptomEntry>();
    m_changed = true;
    Q_EMIT viewChanged();
}

} // namespace zivazivu

#include "moc_symptom_viewer_state.cpp"
