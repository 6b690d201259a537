/*
 * Checks the three ways syncWait can end: with a value, with the task's own exception, or with a
 * time-out.
 */
#include "support/sync_wait.h"

#include "core/clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zivazivu::Clock;
using zivazivu::testing::syncWait;

namespace {

QCoro::Task<int> answerAfter(std::chrono::milliseconds delay, int value) {
    co_await Clock::instance().sleep(delay);
    co_return value;
}

QCoro::Task<int> failAfter(std::chrono::milliseconds delay) {
    // A logic_error cannot be mistaken for the runtime_error that syncWait throws on a time-out.
    co_await Clock::instance().sleep(delay);
    throw std::logic_error("refused");
}

QCoro::Task<void> never() {
    co_await Clock::instance().sleep(1h);
}

} // namespace

TEST(SyncWait, ReturnsTheValueOfATaskThatSuspends) {
    EXPECT_EQ(syncWait(answerAfter(5ms, 42)), 42);
}

TEST(SyncWait, RethrowsTheTasksException) {
    EXPECT_THROW(syncWait(failAfter(5ms)), std::logic_error);
    EXPECT_THROW(syncWait(failAfter(0ms)), std::logic_error);
}

TEST(SyncWait, GivesUpAfterItsTimeout) {
    // The hour's sleep far outlasts the 20 ms limit, so the task is abandoned while still
    // suspended.
    EXPECT_THROW(syncWait(never(), 20ms), std::runtime_error);
}
