#include "core/clock.h"

#include <QTimer>

#include <coroutine>

namespace zivazivu {
namespace {

Clock* g_override = nullptr;

// Qt's own single-shot timer calls back through the context, which the
// callback may destroy: the timer does not touch it afterwards.
class TimerCall final : public ScheduledCall {
public:
    TimerCall(std::chrono::milliseconds delay, std::function<void()> callback) {
        QTimer::singleShot(delay, Qt::PreciseTimer, &m_context, std::move(callback));
    }

private:
    QObject m_context;
};

// Resumes the coroutine straight from the clock's callback, so that a test
// clock wakes sleepers within its own advance.
class SleepAwaiter {
public:
    SleepAwaiter(Clock& clock, std::chrono::milliseconds delay)
        : m_clock(clock)
        , m_delay(delay) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        m_call = m_clock.callAfter(m_delay, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}

private:
    Clock& m_clock;
    std::chrono::milliseconds m_delay;
    std::unique_ptr<ScheduledCall> m_call;
};

} // namespace

Clock& Clock::instance() {
    static SystemClock system;
    return g_override ? *g_override : system;
}

void Clock::setInstance(Clock* clock) {
    g_override = clock;
}

QCoro::Task<void> Clock::sleep(std::chrono::milliseconds delay) {
    co_await SleepAwaiter(*this, delay);
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTimeUtc();
}

std::unique_ptr<ScheduledCall> SystemClock::callAfter(std::chrono::milliseconds delay,
                                                      std::function<void()> callback) {
    return std::make_unique<TimerCall>(delay, std::move(callback));
}

} // namespace zivazivu
