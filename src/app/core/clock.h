// Time and timers, injectable so that a test of a 90 s limit takes
// milliseconds. Everything runs on the UI thread.
#pragma once

#include <QCoroTask>
#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace zivazivu {

// A call waiting for its time; destroying the handle cancels it.
class ScheduledCall {
public:
    virtual ~ScheduledCall() = default;
};

class Clock {
public:
    virtual ~Clock() = default;

    // The process-wide clock: the system's, unless a test put another in place.
    static Clock& instance();
    // Test seam: null puts the system clock back.
    static void setInstance(Clock* clock);

    virtual QDateTime now() const = 0;
    // Runs `callback` once, `delay` from now, from the event loop.
    [[nodiscard]] virtual std::unique_ptr<ScheduledCall>
    callAfter(std::chrono::milliseconds delay, std::function<void()> callback) = 0;

    // Resumes the awaiting coroutine `delay` from now.
    QCoro::Task<void> sleep(std::chrono::milliseconds delay);
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    std::unique_ptr<ScheduledCall> callAfter(std::chrono::milliseconds delay,
                                             std::function<void()> callback) override;
};

} // namespace zivazivu
