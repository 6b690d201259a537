/*
 * Keeps the last streak together with the person it belongs to, and decides when the corner card
 * is presented. A change of person drops the streak and starts a refresh(); ensureLoaded() lets
 * several callers wait on one load through m_pending. afterNote() compares the streak from before
 * and after a refresh to find the day's first note, while show() presents what is known and loads
 * it only when there is nothing.
 */
#include "state/streak_state.h"

#include "core/clock.h"
#include "models/server_time.h"
#include "services/mood_api.h"
#include "state/active_profile_state.h"
#include "state/shared_completion.h"
#include "state/streak_corner.h"

#include <QJSEngine>

namespace zivazivu {

// Held by shared pointer, so a waiter can still read the result after onProfile() has dropped
// m_pending.
struct StreakState::PendingLoad {
    SharedCompletion done;
    std::optional<JournalStreak> result;
};

StreakState& StreakState::instance() {
    // Never deleted, so no destructor runs at exit. The lambdas look up StreakCorner only when
    // called.
    static auto* shared = new StreakState(
        ActiveProfileState::instance(), [] { return StreakApi::get(); },
        [](JournalStreak streak, std::optional<StreakNoteInfo> note) {
            return StreakCorner::instance().show(std::move(streak), std::move(note));
        },
        [] { return StreakCorner::instance().hasHost(); });
    return *shared;
}

StreakState* StreakState::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

StreakState::StreakState(ActiveProfileState& people, Fetch fetch, Present present, HostPresent host,
                         QObject* parent)
    : QObject(parent)
    , m_people(people)
    , m_fetch(std::move(fetch))
    , m_present(std::move(present))
    , m_host(std::move(host)) {
    connect(&m_people, &ActiveProfileState::changed, this, &StreakState::onProfile);
}

StreakState::~StreakState() = default;

std::optional<qint64> StreakState::activeId() const {
    const std::optional<PatientProfile>& active = m_people.active();
    return active ? std::optional<qint64>(active->id) : std::nullopt;
}

std::optional<JournalStreak> StreakState::value() const {
    // The person is compared on each read, so a streak of the previous person is hidden even
    // before onProfile() has run.
    if (!m_streak || m_streakPerson != activeId())
        return std::nullopt;
    return m_streak;
}

void StreakState::onProfile() {
    const std::optional<qint64> person = activeId();
    // A change that leaves the id as it was keeps the streak and sends no request.
    if (person == m_streakPerson)
        return;
    m_streak.reset();
    m_streakPerson = person;
    m_pending.reset();
    Q_EMIT changed();
    if (person)
        refresh();
}

QCoro::Task<std::optional<JournalStreak>> StreakState::refresh() {
    // If call 2 starts while call 1 still waits, m_generation is 2: the answer of call 1 goes to
    // its caller but is not stored.
    const int generation = ++m_generation;
    const std::optional<qint64> person = activeId();
    std::optional<JournalStreak> fetched;
    try {
        fetched = co_await m_fetch();
    } catch (const std::exception&) {
        // Swallowed: a streak is a greeting, never a reason for a save to fail.
        if (m_generation == generation)
            m_pending.reset();
        co_return std::nullopt;
    }
    if (activeId() != person)
        co_return std::nullopt;
    if (m_generation == generation) {
        m_streak = fetched;
        m_streakPerson = person;
        Q_EMIT changed();
    }
    co_return fetched;
}

QCoro::Task<void> StreakState::runLoad(std::shared_ptr<PendingLoad> load) {
    load->result = co_await refresh();
    load->done.complete();
}

QCoro::Task<std::optional<JournalStreak>> StreakState::ensureLoaded() {
    if (std::optional<JournalStreak> known = value())
        co_return known;
    std::shared_ptr<PendingLoad> load = m_pending;
    if (!load) {
        load = std::make_shared<PendingLoad>();
        m_pending = load;
        // A QCoro task starts at once and may be complete on return, hence the done() test below.
        runLoad(load);
    }
    if (!load->done.done())
        co_await load->done.wait();
    co_return load->result;
}

QCoro::Task<void> StreakState::afterNote(StreakNote kind, QString label) {
    if (!m_host())
        co_return;
    // Must be read before refresh() replaces the stored streak.
    const std::optional<JournalStreak> before = value();
    const std::optional<JournalStreak> streak = co_await refresh();
    if (!streak || !streak->loggedToday || !m_host())
        co_return;
    // The person is the one the refresh stored the streak with.
    const QString key =
        QString::number(m_streakPerson.value_or(0)) + u':' + calendarDate(streak->today);
    if (m_celebrated.contains(key))
        co_return;
    // Marked before the decision, so later notes of that day stop above even when this one is not
    // greeted.
    m_celebrated.insert(key);
    // Without an earlier streak of the same day the server's count decides: 1 greets, 2 does not.
    // With one, the greeting needs loggedToday to have been false, whatever the count is now.
    const bool celebrate = (!before || before->today != streak->today) ? streak->todayCount == 1
                                                                       : !before->loggedToday;
    if (!celebrate)
        co_return;
    StreakNoteInfo note{kind, std::move(label), Clock::instance().now().toLocalTime()};
    QCoro::Task<void> shown = m_present(*streak, std::move(note));
    co_await std::move(shown);
}

QCoro::Task<void> StreakState::show() {
    std::optional<JournalStreak> streak = value();
    if (!streak)
        streak = co_await ensureLoaded();
    if (!streak || !m_host())
        co_return;
    QCoro::Task<void> shown = m_present(*streak, std::nullopt);
    co_await std::move(shown);
}

void StreakState::showCard() {
    show();
}

} // namespace zivazivu

#include "moc_streak_state.cpp"
