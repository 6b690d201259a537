// A clock that moves only when the test says so; due calls run in time order.
#pragma once

#include "core/clock.h"

#include <chrono>
#include <map>
#include <memory>

namespace zivazivu::testing {

class ManualClock final : public Clock {
public:
    // The default start lies just before a daylight-saving change in Bucharest.
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC));
    ~ManualClock() override;

    QDateTime now() const override { return m_now; }
    std::unique_ptr<ScheduledCall> callAfter(std::chrono::milliseconds delay,
                                             std::function<void()> callback) override;

    // Moves time forward, running every call that falls due on the way, at its
    // own time, including calls those calls schedule.
    void advance(std::chrono::milliseconds by);
    std::size_t pendingCalls() const { return m_calls.size(); }
    // Runs the event loop until a call falls due `delay` from now (the pause
    // before a retry, the next poll), which proves the work before it ran;
    // false when none came within `timeout` of real time.
    [[nodiscard]] bool waitForCallIn(std::chrono::milliseconds delay,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Makes this the process-wide clock while it lives.
    void install();

private:
    class Handle;

    QDateTime m_now;
    std::uint64_t m_nextId = 0;
    std::map<std::pair<QDateTime, std::uint64_t>, std::function<void()>> m_calls;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_installed = false;
};

} // namespace zivazivu::testing
