/*
 * Carries a device login attempt from requesting a code, through waiting, to approval, refusal,
 * expiry or error. begin() opens an attempt by raising m_generation, and every answer is compared
 * with the generation it was asked under, so a late one cannot move a newer attempt. Two timers
 * run while waiting: one polls through check(), the other counts down in onTick(), and whichever
 * meets an end first stops both.
 */
#include "pages/qr_login_pane_state.h"

#include "core/clock.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {

QrLoginPaneState::Dependencies QrLoginPaneState::defaultDependencies() {
    return {[] { return DeviceLoginApi::start(); },
            [](QString code, QString pollKey) { return DeviceLoginApi::poll(code, pollKey); }};
}

QrLoginPaneState::QrLoginPaneState(QObject* parent)
    : QrLoginPaneState(defaultDependencies(), parent) {}

QrLoginPaneState::QrLoginPaneState(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies)) {}

QrLoginPaneState::~QrLoginPaneState() = default;

// The clamps keep the text well formed at the extremes: 179 s gives "2:59", -5 s gives "0:00" and
// 6000 s gives "99:00".
QString QrLoginPaneState::countdownText(std::chrono::seconds remaining) {
    const qint64 total = remaining.count();
    const qint64 minutes = std::clamp<qint64>(total / 60, 0, 99);
    const qint64 seconds = std::clamp<qint64>(total % 60, 0, 59);
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

void QrLoginPaneState::setState(State state) {
    m_state = state;
    Q_EMIT changed();
}

void QrLoginPaneState::stopTimers() {
    m_pollTimer.reset();
    m_tickTimer.reset();
}

void QrLoginPaneState::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    if (active) {
        begin();
        return;
    }
    stopTimers();
    ++m_generation;
    m_start.reset();
    m_polling = false;
    // changed() also notifies active, so this setState reports the new m_active, as the one in
    // begin() does on the other path.
    setState(State::Loading);
}

void QrLoginPaneState::begin() {
    stopTimers();
    ++m_generation;
    m_start.reset();
    m_polling = false;
    setState(State::Loading);
    requestCode();
}

QCoro::Task<void> QrLoginPaneState::requestCode() {
    QPointer<QrLoginPaneState> self(this);
    const int generation = m_generation;
    // The copy lives in the coroutine frame, so the callable outlasts a pane destroyed during the
    // wait.
    const Dependencies dependencies = m_dependencies;
    try {
        DeviceLoginStart start = co_await dependencies.start();
        if (!self || self->m_generation != generation)
            co_return;
        m_remaining = start.expiresIn;
        m_start = std::move(start);
        setState(State::Waiting);
        schedulePoll();
        scheduleTick();
    } catch (...) {
        if (self && self->m_generation == generation)
            setState(State::Error);
    }
}

void QrLoginPaneState::schedulePoll() {
    m_pollTimer = Clock::instance().callAfter(kPollInterval, [this] {
        schedulePoll();
        check();
    });
}

void QrLoginPaneState::scheduleTick() {
    m_tickTimer = Clock::instance().callAfter(kTick, [this] {
        // Re-arms before onTick(), so that stopTimers() on expiry also drops the call just armed;
        // in the other order the ticking would outlive the code.
        scheduleTick();
        onTick();
    });
}

void QrLoginPaneState::onTick() {
    if (m_state != State::Waiting)
        return;
    m_remaining -= kTick;
    if (m_remaining.count() > 0) {
        Q_EMIT changed();
        return;
    }
    stopTimers();
    setState(State::Expired);
}

QCoro::Task<void> QrLoginPaneState::check() {
    if (!m_start || m_polling || m_state != State::Waiting)
        co_return;
    QPointer<QrLoginPaneState> self(this);
    const int generation = m_generation;
    const Dependencies dependencies = m_dependencies;
    m_polling = true;
    std::optional<DeviceLoginPoll> answer;
    try {
        answer = co_await dependencies.poll(m_start->code, m_start->pollKey);
    } catch (...) {
        // A failed poll is retried by the next tick.
    }
    if (!self)
        co_return;
    m_polling = false;
    // The countdown can expire the code during the wait, so the state is tested again.
    if (!answer || m_generation != generation || m_state != State::Waiting)
        co_return;
    // An approval without a token, like an unlisted status, matches no branch: the pane stays in
    // Waiting and the next poll asks again.
    if (answer->status == u"approved" && answer->token && !answer->token->isEmpty()) {
        stopTimers();
        setState(State::Approving);
        Q_EMIT approved(*answer->token);
    } else if (answer->status == u"rejected") {
        stopTimers();
        setState(State::Rejected);
    } else if (answer->status == u"expired" || answer->status == u"consumed") {
        stopTimers();
        setState(State::Expired);
    }
}

} // namespace zivazivu

#include "moc_qr_login_pane_state.cpp"
