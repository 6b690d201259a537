/*
 * Runs the symptom form and the history as two halves, each with its own signal: `formChanged`
 * rebuilds the photo rows and `historyChanged` the history cards. The public calls guard and start
 * coroutines that reach the outside through `m_services` and check after an await that the page
 * still exists before touching it. Saves and deletes that finish while a load is running are noted
 * apart and merged into its answer, so a list fetched earlier can't undo them. State must be
 * changed before its signal is emitted, since the rows are built from it.
 */
#include "pages/symptoms_page_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "features/symptoms/symptom_failure.h"
#include "features/symptoms/symptom_photo.h"
#include "features/symptoms/symptom_photo_images.h"
#include "features/symptoms/symptom_stats.h"
#include "features/symptoms/symptom_views.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "models/uploaded_media.h"
#include "services/media_api.h"
#include "state/app_notice.h"
#include "state/mobile_refresh.h"
#include "state/streak_state.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace zivazivu {
namespace {

Q_LOGGING_CATEGORY(lcPage, "zivazivu.symptoms.page")

SymptomsPageState::Services defaultServices() {
    return {
        [] { return SymptomsApi::list(); },
        [](SymptomInput input) { return SymptomsApi::create(std::move(input)); },
        [](PickedPayload photo) {
            return MediaApi::uploadBytes(std::move(photo.bytes), std::move(photo.name),
                                         std::move(photo.mimeType));
        },
        [](qint64 id) { return SymptomsApi::delete_(id); },
        [] { return pickSymptomPhoto(); },
        [](const SymptomEntry& note) {
            MobileRefresh::instance().bump(QVariant::fromValue(note));
            StreakState::instance().afterNote(StreakNote::symptom, note.name);
        },
    };
}

bool holds(const std::vector<SymptomEntry>& notes, qint64 id) {
    return std::any_of(notes.begin(), notes.end(),
                       [id](const SymptomEntry& note) { return note.id == id; });
}

} // namespace

SymptomsPageState::SymptomsPageState(QObject* parent)
    : QObject(parent)
    , m_services(defaultServices()) {
    m_photoRows.setKeyField(QStringLiteral("key"));
    m_historyRows.setKeyField(QStringLiteral("key"));
    // Connected to the page's own signals, so a method that changes the form or history just emits
    // and the rows follow.
    connect(this, &SymptomsPageState::formChanged, this, &SymptomsPageState::showPhotos);
    connect(this, &SymptomsPageState::historyChanged, this, &SymptomsPageState::showHistory);
    // Card texts are built in the current language; passing the change on as `historyChanged`
    // rebuilds them and has `stats` read again.
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this,
            &SymptomsPageState::historyChanged);
}

SymptomsPageState::~SymptomsPageState() {
    // The images are held by PendingPhotoImages under their keys, not by this object, so they have
    // to be released explicitly.
    dropPhotos();
}

void SymptomsPageState::setName(const QString& name) {
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT formChanged();
}

void SymptomsPageState::setNote(const QString& note) {
    if (note == m_note)
        return;
    m_note = note;
    Q_EMIT formChanged();
}

QVariant SymptomsPageState::intensity() const {
    return m_intensity ? QVariant(*m_intensity) : QVariant();
}

void SymptomsPageState::setIntensity(const QVariant& intensity) {
    bool ok = false;
    const int value = intensity.toInt(&ok);
    // Stays empty for undefined, null, non-numeric or out-of-range input: 7 is stored as 7, while
    // 0, 11 or "abc" clears the intensity.
    std::optional<int> next;
    if (intensity.isValid() && !intensity.isNull() && ok && value >= 1 && value <= 10)
        next = value;
    if (next == m_intensity)
        return;
    m_intensity = next;
    Q_EMIT formChanged();
}

QVariantList SymptomsPageState::conditionIds() const {
    QVariantList out;
    for (qint64 id : m_conditionIds)
        out.append(id);
    return out;
}

void SymptomsPageState::setConditionIds(const QVariantList& ids) {
    QList<qint64> next;
    // Repeated ids are dropped and the first position kept: 3, 5, 3 becomes 3, 5.
    for (const QVariant& id : ids)
        if (!next.contains(id.toLongLong()))
            next.append(id.toLongLong());
    if (next == m_conditionIds)
        return;
    m_conditionIds = next;
    Q_EMIT formChanged();
}

void SymptomsPageState::showPhotos() {
    std::vector<QVariantMap> rows;
    for (const PendingPhoto& photo : m_photos)
        rows.push_back({
            {QStringLiteral("key"), photo.key},
            {QStringLiteral("source"), PendingPhotoImages::source(photo.key)},
            {QStringLiteral("name"), photo.payload.name},
        });
    m_photoRows.setViews(rows);
}

SymptomsPageState::History SymptomsPageState::historyState() const {
    if (!m_history)
        return History::Loading;
    // Must come before the emptiness test: a failed load leaves an empty list behind, which would
    // otherwise show as Empty.
    if (!m_loadError.isEmpty())
        return History::Failed;
    return m_history->empty() ? History::Empty : History::Ready;
}

void SymptomsPageState::showHistory() {
    std::vector<QVariantMap> rows;
    if (m_history) {
        const auto texts = T();
        const QString tag = appLocaleTag();
        const QDateTime now = Clock::instance().now();
        for (const SymptomEntry& entry : *m_history) {
            QVariantMap card = symptomCardView(*texts, tag, entry, now);
            card.insert(QStringLiteral("key"), QStringLiteral("symptom-%1").arg(entry.id));
            // Expansion is remembered by note id apart from the entries, so an open card stays
            // open across a reload.
            card.insert(QStringLiteral("expanded"), m_expanded.contains(entry.id));
            rows.push_back(std::move(card));
        }
    }
    m_historyRows.setViews(rows);
}

QVariantMap SymptomsPageState::stats() const {
    if (!m_history)
        return {};
    // Counts of a history that did not load would read as none noted.
    if (!m_loadError.isEmpty())
        return {{QStringLiteral("failed"), true}};
    const QDateTime now = Clock::instance().now();
    return symptomStatsView(*T(), appLocaleTag(), SymptomStats::of(*m_history, now), now);
}

void SymptomsPageState::load() {
    // Without a value the history counts as loading, which also empties the cards until the answer
    // arrives.
    m_history.reset();
    m_loadError.clear();
    m_savedDuringLoad.clear();
    m_deletedDuringLoad.clear();
    m_loading = true;
    Q_EMIT historyChanged();
    // The raised number marks this run as the latest; earlier ones still waiting will find theirs
    // outdated.
    runLoad(++m_loadGeneration);
}

QCoro::Task<void> SymptomsPageState::runLoad(quint64 generation) {
    QPointer<SymptomsPageState> self(this);
    std::vector<SymptomEntry> notes;
    QString failure;
    try {
        notes = co_await m_services.list();
    } catch (...) {
        failure = describeSymptomFailure(*T(), std::current_exception());
    }
    // Of overlapping loads only the latest is shown.
    if (!self || generation != m_loadGeneration)
        co_return;
    if (!failure.isEmpty()) {
        qCWarning(lcPage).noquote() << "the history could not be loaded:" << failure;
        // An empty list rather than none, so that `historyState` moves on from Loading to Failed.
        m_history.emplace();
        m_loadError = failure;
    } else {
        // The answer may have been put together before a delete went through, so ids deleted
        // meanwhile are taken out.
        std::erase_if(notes,
                      [this](const SymptomEntry& n) { return m_deletedDuringLoad.contains(n.id); });
        // Notes saved during the load go first unless the answer already has them: saved 9 with
        // answer 8, 7 gives 9, 8, 7; with answer 9, 8, 7 nothing is added.
        std::vector<SymptomEntry> shown;
        for (const SymptomEntry& saved : m_savedDuringLoad)
            if (!holds(notes, saved.id))
                shown.push_back(saved);
        shown.insert(shown.end(), notes.begin(), notes.end());
        m_history = std::move(shown);
    }
    m_loading = false;
    m_savedDuringLoad.clear();
    m_deletedDuringLoad.clear();
    Q_EMIT historyChanged();
}

void SymptomsPageState::save() {
    // `canSave` is false while a save runs, so a second tap can't create the note twice.
    if (!canSave())
        return;
    m_saving = true;
    m_saveError.clear();
    Q_EMIT formChanged();
    runSave();
}

QCoro::Task<void> SymptomsPageState::runSave() {
    QPointer<SymptomsPageState> self(this);
    try {
        std::vector<qint64> mediaIds;
        for (std::size_t i = 0; i < m_photos.size(); ++i) {
            // A photo uploaded in an earlier failed try still has its id. If the first went up and
            // the second failed, the retry uploads just the second.
            if (!m_photos[i].mediaId) {
                m_uploadingIndex = int(i);
                Q_EMIT formChanged();
                // The photo is found again by serial after the wait, because a reference into the
                // vector would dangle if it grew meanwhile.
                const quint64 serial = m_photos[i].serial;
                const UploadedMedia media = co_await m_services.upload(m_photos[i].payload);
                if (!self)
                    co_return;
                auto photo =
                    std::find_if(m_photos.begin(), m_photos.end(),
                                 [serial](const PendingPhoto& p) { return p.serial == serial; });
                if (photo != m_photos.end())
                    photo->mediaId = media.id;
            }
            mediaIds.push_back(*m_photos[i].mediaId);
        }
        // The uploads are done but `m_saving` stays true while the note itself is created.
        m_uploadingIndex = -1;
        Q_EMIT formChanged();
        SymptomInput input;
        input.name = m_name.trimmed();
        if (m_intensity)
            input.severity = *m_intensity;
        input.note = m_note.trimmed();
        input.photoIds = mediaIds;
        input.conditionIds.assign(m_conditionIds.begin(), m_conditionIds.end());
        const SymptomEntry created = co_await m_services.create(std::move(input));
        if (!self)
            co_return;
        // The note can be saved before the first load has answered, when there is no list yet.
        if (!m_history)
            m_history.emplace();
        m_history->insert(m_history->begin(), created);
        // The running load will replace `m_history`, so the note is also kept for `runLoad` to
        // merge, newest first.
        if (m_loading)
            m_savedDuringLoad.insert(m_savedDuringLoad.begin(), created);
        // Reached only once the note exists; a failure keeps the text and photos for another try.
        // `resetForm` emits nothing itself, the `formChanged` at the end does.
        resetForm();
        Q_EMIT historyChanged();
        m_services.announce(created);
        AppNotice::instance().show(T()->spSimptomSalvat());
        Q_EMIT saved();
    } catch (...) {
        if (!self)
            co_return;
        m_saveError = describeSymptomFailure(*T(), std::current_exception());
        qCWarning(lcPage).noquote() << "the note was not saved:" << m_saveError;
        AppNotice::instance().show(T()->spNuSaSalvat(m_saveError), AppNotice::Tone::Error);
    }
    // Shared by success and failure, so the form is usable again either way.
    m_saving = false;
    m_uploadingIndex = -1;
    Q_EMIT formChanged();
}

void SymptomsPageState::resetForm() {
    m_name.clear();
    m_note.clear();
    m_intensity.reset();
    dropPhotos();
    m_conditionIds.clear();
}

void SymptomsPageState::dropPhotos() {
    for (const PendingPhoto& photo : m_photos)
        PendingPhotoImages::drop(photo.key);
    m_photos.clear();
}

void SymptomsPageState::addPhoto() {
    if (m_saving || m_photos.size() >= kMaxPhotos)
        return;
    runPick();
}

QCoro::Task<void> SymptomsPageState::runPick() {
    QPointer<SymptomsPageState> self(this);
    std::optional<PickedPayload> picked = co_await m_services.pick();
    // The limit is applied again in `addPhotos`, since the list may have filled while the chooser
    // was open.
    if (self && picked)
        addPhotos({*picked});
}

// Files that are not images take no place. With two photos held, a PDF and two images add the
// first image and stop at three.
void SymptomsPageState::addPhotos(const QList<PickedPayload>& picked) {
    bool added = false;
    for (const PickedPayload& payload : picked) {
        if (m_photos.size() >= kMaxPhotos)
            break;
        if (!payload.isImage())
            continue;
        m_photos.push_back({payload, PendingPhotoImages::put(payload.bytes), {}, ++m_photoSerial});
        added = true;
    }
    if (added)
        Q_EMIT formChanged();
}

void SymptomsPageState::takeArguments(const QVariant& arguments) {
    if (arguments.metaType() != QMetaType::fromType<QVariantList>())
        return;
    QList<PickedPayload> picked;
    for (const QVariant& item : arguments.toList()) {
        // One item of another type rejects the whole list; nothing has been added yet, as the
        // photos are handed over after the loop.
        if (item.metaType() != QMetaType::fromType<PickedPayload>())
            return;
        picked.append(item.value<PickedPayload>());
    }
    addPhotos(picked);
}

void SymptomsPageState::removePhoto(int index) {
    // Refused during a save because `runSave` walks the photos by index.
    if (m_saving || index < 0 || std::size_t(index) >= m_photos.size())
        return;
    PendingPhotoImages::drop(m_photos[std::size_t(index)].key);
    m_photos.erase(m_photos.begin() + index);
    Q_EMIT formChanged();
}

void SymptomsPageState::toggle(qint64 id) {
    // `QSet::remove` tells whether the id was there, so one call both closes an open card and
    // detects a closed one.
    if (!m_expanded.remove(id))
        m_expanded.insert(id);
    Q_EMIT historyChanged();
}

void SymptomsPageState::remove(qint64 id) {
    runRemove(id);
}

QCoro::Task<void> SymptomsPageState::runRemove(qint64 id) {
    QPointer<SymptomsPageState> self(this);
    try {
        // The card is left in place until the server has agreed, so a failure has nothing to
        // restore.
        co_await m_services.remove(id);
    } catch (...) {
        if (!self)
            co_return;
        const QString reason = describeSymptomFailure(*T(), std::current_exception());
        AppNotice::instance().show(T()->spNuSAStersP1(reason), AppNotice::Tone::Error);
        Q_EMIT deleteFailed(id);
        co_return;
    }
    if (!self)
        co_return;
    // By id: a reload may have reordered the list since the card was made.
    if (m_history)
        std::erase_if(*m_history, [id](const SymptomEntry& note) { return note.id == id; });
    // Without this, a note saved and then deleted during the same load would be put back when the
    // load ends.
    std::erase_if(m_savedDuringLoad, [id](const SymptomEntry& note) { return note.id == id; });
    if (m_loading)
        m_deletedDuringLoad.insert(id);
    Q_EMIT historyChanged();
    Q_EMIT deleted(id);
}

QVariant SymptomsPageState::noteAt(qint64 id) const {
    if (m_history)
        for (const SymptomEntry& note : *m_history)
            if (note.id == id)
                return QVariant::fromValue(note);
    return {};
}

// Replaces the entry in place, so its position is kept; an id not in the list changes nothing and
// emits nothing.
void SymptomsPageState::replaceNote(const QVariant& entry) {
    if (!m_history || !entry.canConvert<SymptomEntry>())
        return;
    const SymptomEntry note = entry.value<SymptomEntry>();
    for (SymptomEntry& held : *m_history) {
        if (held.id == note.id) {
            held = note;
            Q_EMIT historyChanged();
            return;
        }
    }
}

} // namespace zivazivu

#include "moc_symptoms_page_state.cpp"
