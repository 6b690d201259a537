#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using zivazivu::Clock;
using zivazivu::testing::ManualClock;

TEST(ManualClock, RunsDueCallsInTimeOrderAtTheirOwnTime) {
    ManualClock clock;
    const QDateTime start = clock.now();
    std::vector<std::pair<int, qint64>> fired;
    auto record = [&](int id) {
        return [&, id] { fired.emplace_back(id, start.msecsTo(clock.now())); };
    };
    auto late = clock.callAfter(1000ms, record(3));
    auto early = clock.callAfter(250ms, record(1));
    auto same = clock.callAfter(250ms, record(2));

    clock.advance(249ms);
    EXPECT_TRUE(fired.empty());
    clock.advance(1s);
    EXPECT_EQ(fired, (std::vector<std::pair<int, qint64>>{{1, 250}, {2, 250}, {3, 1000}}));
    EXPECT_EQ(start.msecsTo(clock.now()), 1249);
}

TEST(ManualClock, RunsCallsScheduledByCallsWithinTheSameAdvance) {
    ManualClock clock;
    int ticks = 0;
    std::unique_ptr<zivazivu::ScheduledCall> next;
    std::function<void()> tick = [&] {
        ++ticks;
        next = clock.callAfter(100ms, tick);
    };
    next = clock.callAfter(100ms, tick);
    clock.advance(350ms);
    EXPECT_EQ(ticks, 3);
}

TEST(ManualClock, DroppingTheHandleCancelsTheCall) {
    ManualClock clock;
    bool fired = false;
    auto call = clock.callAfter(10ms, [&] { fired = true; });
    call.reset();
    clock.advance(1s);
    EXPECT_FALSE(fired);
    EXPECT_EQ(clock.pendingCalls(), 0u);
}

TEST(ManualClock, InstalledClockDrivesSleepingCoroutines) {
    ManualClock clock;
    clock.install();
    bool woke = false;
    // The lambda must outlive its suspended coroutine: its captures live in it.
    auto body = [&]() -> QCoro::Task<void> {
        co_await Clock::instance().sleep(90s);
        woke = true;
    };
    auto sleeper = body();
    clock.advance(89s);
    EXPECT_FALSE(woke);
    clock.advance(1s);
    EXPECT_TRUE(woke);
}
