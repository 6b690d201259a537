/*
 * Drives the picker: a dimension offers chips, a tapped chip opens an editor with intensity and
 * note, and save() sends them through the saver. What is already logged comes from the shared
 * TodayMoods, which this class only reads; a stored note leaves through saved(), and the listener
 * adds it to the list. The setters signal real changes only, and one save runs at a time.
 */
#include "features/wellbeing/wellbeing_picker_state.h"

#include "features/wellbeing/mood_glyphs.h"
#include "features/wellbeing/today_moods.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "services/mood_api.h"
#include "state/app_notice.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {

int fromDx(double x, double width) {
    // Written as a negation so that a NaN width also ends here.
    if (!(width > 0))
        return 1;
    // Splits the width into five equal steps: x = 90 of 200 gives floor(2.25) + 1 = 3. The right
    // edge would give 6 and a drag past the left edge 0 or less, so the value is clamped before it
    // becomes an int.
    const double value = std::floor(x / width * 5) + 1;
    return static_cast<int>(std::clamp(value, 1.0, 5.0));
}

// Keeps a reference to `today`, which must outlive the picker. An empty saver is replaced by
// apiSaver.
WellbeingPickerState::WellbeingPickerState(TodayMoods& today, Saver saver, QObject* parent)
    : QObject(parent)
    , m_today(today)
    , m_saver(saver ? std::move(saver) : Saver(&WellbeingPickerState::apiSaver)) {
    // The chips' logged marks and badges come from today's notes, so they change with them.
    connect(&m_today, &TodayMoods::changed, this, &WellbeingPickerState::chipsChanged);
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this, [this] {
        Q_EMIT dimensionChanged();
        Q_EMIT chipsChanged();
        Q_EMIT intensityChanged();
    });
}

// A save still waiting holds its own copy of this flag and learns from it that the picker is gone.
WellbeingPickerState::~WellbeingPickerState() {
    *m_alive = false;
}

QCoro::Task<MoodEntry> WellbeingPickerState::apiSaver(WellbeingItem item, int intensity,
                                                      QString note) {
    // Every argument is a named value: g++ 12 may destroy temporaries of an
    // awaited expression twice.
    const QString trimmed = note.trimmed();
    // A note of blanks only is sent as no text at all.
    std::optional<QString> text;
    if (!trimmed.isEmpty())
        text = trimmed;
    QStringList tags = wellbeingTags(item.dimension, intensity);
    QCoro::Task<MoodEntry> created = MoodApi::create(
        std::move(item.key), item.score, std::move(item.emoji), std::move(text), std::move(tags));
    co_return co_await std::move(created);
}

QVariantList WellbeingPickerState::dimensions() const {
    QVariantList list;
    for (WellbeingDimension dimension : WellbeingDimensions::all) {
        list.append(QVariantMap{
            {QStringLiteral("label"), WellbeingDimensions::label(dimension)},
            {QStringLiteral("glyph"), materialGlyph(WellbeingDimensions::icon(dimension))}});
    }
    return list;
}

QString WellbeingPickerState::hint() const {
    return WellbeingDimensions::hint(m_dimension);
}

QStringList WellbeingPickerState::chipKeys() const {
    QStringList keys;
    for (const WellbeingItem& item : wellbeingItemsFor(m_dimension))
        keys.append(item.key);
    return keys;
}

QVariantList WellbeingPickerState::chips() const {
    QVariantList list;
    for (const WellbeingItem& item : wellbeingItemsFor(m_dimension)) {
        const MoodEntry* logged = m_today.newestFor(item.key);
        // Empty both for a mood not logged today and for a note without an intensity; the badge
        // then stays empty too. An intensity of 4 reads "4/5".
        const std::optional<int> intensity = logged ? intensityOf(*logged) : std::nullopt;
        list.append(QVariantMap{
            {QStringLiteral("key"), item.key},
            {QStringLiteral("label"), item.label},
            {QStringLiteral("glyph"), lucideGlyph(item.icon)},
            {QStringLiteral("logged"), logged != nullptr},
            {QStringLiteral("selected"), m_selected && m_selected->key == item.key},
            {QStringLiteral("badge"),
             intensity ? QString::number(*intensity) + QStringLiteral("/5") : QString()}});
    }
    return list;
}

QString WellbeingPickerState::selectedGlyph() const {
    return m_selected ? lucideGlyph(m_selected->icon) : QString();
}

QString WellbeingPickerState::editorTitle() const {
    if (!m_selected)
        return {};
    const auto t = T();
    // A mood already noted today gets the update title, any other the question title.
    return m_today.newestFor(m_selected->key) ? t->wpP1Actualizeaza(m_selected->label)
                                              : t->wpCatDeIntens();
}

QString WellbeingPickerState::valueText() const {
    return intensityLabelCap(m_intensity) + QStringLiteral(" · ") + QString::number(m_intensity) +
           QStringLiteral("/5");
}

void WellbeingPickerState::setNote(const QString& note) {
    if (note == m_note)
        return;
    m_note = note;
    Q_EMIT noteChanged();
}

void WellbeingPickerState::selectDimension(int dimension) {
    if (dimension < 0 || dimension > 2 || dimension == static_cast<int>(m_dimension))
        return;
    // Worked out before m_dimension is overwritten: from 0 to 2 gives 1, from 2 to 1 gives -1.
    m_direction = dimension > static_cast<int>(m_dimension) ? 1 : -1;
    m_dimension = static_cast<WellbeingDimension>(dimension);
    // The selected mood belongs to the dimension being left. m_dimension is already the new one
    // here, so chips read on this signal are the new ones.
    closeEditor();
    Q_EMIT dimensionChanged();
}

void WellbeingPickerState::tapChip(const QString& key) {
    // A second tap on the open chip closes the editor and drops what was entered.
    if (m_selected && m_selected->key == key) {
        closeEditor();
        return;
    }
    std::optional<WellbeingItem> item = wellbeingItemFor(key);
    // An unknown key leaves the present selection and its values untouched.
    if (!item)
        return;
    const MoodEntry* logged = m_today.newestFor(key);
    m_selected = std::move(item);
    // Starts from the newest note of this mood, or from the middle value 3 without one or without
    // its intensity. `logged` points into today's list, so nothing may change that list before the
    // note is read below.
    setIntensity(logged ? intensityOf(*logged).value_or(3) : 3);
    setNote(logged ? logged->note.value_or(QString()) : QString());
    Q_EMIT chipsChanged();
}

void WellbeingPickerState::dialValue(int value) {
    // The range is enforced here, since setIntensity() takes its value as given: 0 becomes 1 and 9
    // becomes 5.
    setIntensity(std::clamp(value, 1, 5));
}

void WellbeingPickerState::setIntensity(int intensity) {
    if (intensity == m_intensity)
        return;
    m_intensity = intensity;
    Q_EMIT intensityChanged();
}

void WellbeingPickerState::setSaving(bool saving) {
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

// Signals the chips even when none was selected, so it can serve as a plain reset, as the overlay
// does at each start.
void WellbeingPickerState::closeEditor() {
    m_selected.reset();
    setNote(QString());
    setIntensity(3);
    Q_EMIT chipsChanged();
}

void WellbeingPickerState::save() {
    // The task is not awaited; success shows as saved(), failure as a notice.
    doSave();
}

QCoro::Task<void> WellbeingPickerState::doSave() {
    // m_saving is set before the first wait, so a second tap during a save ends here and sends
    // nothing.
    if (!m_selected || m_saving)
        co_return;
    setSaving(true);
    const std::shared_ptr<bool> alive = m_alive;
    std::optional<MoodEntry> stored;
    try {
        QCoro::Task<MoodEntry> saving = m_saver(*m_selected, m_intensity, m_note);
        stored = co_await std::move(saving);
    } catch (const std::exception&) {
        // The editor keeps its values so that the user can try again.
        if (*alive)
            AppNotice::instance().show(
                saveFailure(std::current_exception(), T()->wpNuSAPututSalva()).text,
                AppNotice::Tone::Error);
    }
    // Must come before any member is touched: the picker may have been destroyed during the wait.
    if (!*alive)
        co_return;
    setSaving(false);
    if (!stored)
        co_return;
    // The editor is reset before listeners hear of the note. They receive the coroutine's own
    // copy, which the reset does not affect.
    closeEditor();
    Q_EMIT saved(*stored);
}

} // namespace zivazivu

#include "moc_wellbeing_picker_state.cpp"
