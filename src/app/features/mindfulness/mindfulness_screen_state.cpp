#include "features/mindfulness/mindfulness_screen_state.h"

#include "core/clock.h"
#include "features/mindfulness/mindfulness_views.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "state/app_notice.h"
#include "state/wellbeing_requests.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {

namespace {

QDateTime localNow() {
    return Clock::instance().now().toLocalTime();
}

} // namespace

MindfulnessScreenState::MindfulnessScreenState(QObject* parent)
    : MindfulnessScreenState(
          [](PeriodRange window) { return loadMindfulness(window, MindfulnessSources::server()); },
          postMindfulnessSession, parent) {}

MindfulnessScreenState::MindfulnessScreenState(Loader loader, Post post, QObject* parent)
    : QObject(parent)
    , m_loader(std::move(loader))
    , m_post(std::move(post)) {
    connect(&WellbeingRequests::instance(), &WellbeingRequests::saved, this,
            &MindfulnessScreenState::addSavedNote);
}

void MindfulnessScreenState::addSavedNote(const MoodEntry& note) {
    m_savedHere.emplace_back(m_latest, note);
    if (!m_data)
        m_data = MindfulnessData{};
    m_data->moods.insert(m_data->moods.begin(), note);
    m_today.setEntries(notesOf(notes(), localNow().date()));
    Q_EMIT changed();
}

void MindfulnessScreenState::requestAdd() {
    if (m_data)
        Q_EMIT addRequested();
    else
        m_addAfterLoad = true;
}

std::vector<MoodEntry> MindfulnessScreenState::notes() const {
    return notesNewestFirst(m_data ? m_data->moods : std::vector<MoodEntry>{});
}

QVariantList MindfulnessScreenState::dots() const {
    return moodDotsView(notes(), LocaleFormat::current());
}

QVariantList MindfulnessScreenState::days() const {
    return moodDaysView(notes(), localNow().date(), *T(), LocaleFormat::current());
}

QVariantMap MindfulnessScreenState::sessions() const {
    return sessionsView(m_data ? m_data->records : std::vector<HealthRecord>{}, localNow(), *T());
}

void MindfulnessScreenState::load() {
    run(++m_latest, m_period);
}

void MindfulnessScreenState::setPeriod(int period) {
    const auto chosen = HealthPeriod::Value(period);
    if (chosen == m_period || chosen < HealthPeriod::Today || chosen > HealthPeriod::Month)
        return;
    m_period = chosen;
    Q_EMIT changed();
    load();
}

void MindfulnessScreenState::addSession(int minutes) {
    if (minutes > 0)
        runAdd(minutes);
}

QCoro::Task<bool> MindfulnessScreenState::run(quint64 request, HealthPeriod::Value period) {
    QPointer<MindfulnessScreenState> self(this);
    if (!m_data && !m_loading) {
        m_loading = true;
        Q_EMIT changed();
    }
    std::optional<MindfulnessData> data;
    try {
        data = co_await m_loader(healthPeriodRange(period, localNow()));
    } catch (...) {
    }
    if (!self || request != m_latest)
        co_return data.has_value();
    const bool loaded = data.has_value();
    if (data) {
        // A load asked before a save may not hold the note yet.
        std::erase_if(m_savedHere, [request](const auto& saved) { return saved.first < request; });
        for (const auto& saved : m_savedHere) {
            const MoodEntry& note = saved.second;
            const bool listed = std::any_of(data->moods.begin(), data->moods.end(),
                                            [&](const MoodEntry& m) { return m.id == note.id; });
            if (!listed)
                data->moods.insert(data->moods.begin(), note);
        }
        m_data = std::move(data);
    } else if (!m_data) {
        m_data = MindfulnessData{};
    }
    m_today.setEntries(notesOf(notes(), localNow().date()));
    m_loading = false;
    Q_EMIT changed();
    if (std::exchange(m_addAfterLoad, false))
        Q_EMIT addRequested();
    co_return loaded;
}

QCoro::Task<void> MindfulnessScreenState::runAdd(qint64 minutes) {
    QPointer<MindfulnessScreenState> self(this);
    bool saved = true;
    try {
        co_await m_post(minutes);
    } catch (...) {
        saved = false;
    }
    if (saved && self)
        saved = co_await self->run(++self->m_latest, self->m_period);
    if (!saved && self)
        AppNotice::instance().show(T()->msNuSAPututSalva(), AppNotice::Tone::Error);
}

} // namespace zivazivu

#include "moc_mindfulness_screen_state.cpp"
