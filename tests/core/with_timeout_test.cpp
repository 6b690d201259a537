#include "core/with_timeout.h"

#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

// What became of an answer once it was given.
struct Watch {
    bool answered = false;
    std::weak_ptr<int> answer;
};

QCoro::Task<std::shared_ptr<int>> answerAfter(std::chrono::milliseconds delay, int value,
                                              Watch* watch = nullptr) {
    co_await Clock::instance().sleep(delay);
    auto answer = std::make_shared<int>(value);
    if (watch)
        *watch = {true, answer};
    co_return answer;
}

// The waiter and the task share the race: an answer that comes after the
// limit is dropped once the task ends, not kept by a race that nobody owns.
TEST(WithTimeout, ALateAnswerIsDroppedWhenTheTaskEnds) {
    ManualClock clock;
    clock.install();
    Watch late;
    auto bounded = withTimeout(answerAfter(9s, 1, &late), 8s);
    clock.advance(8s);
    EXPECT_THROW(syncWait(std::move(bounded)), TimeoutError);
    clock.advance(1s);
    ASSERT_TRUE(late.answered);
    EXPECT_TRUE(late.answer.expired());
}

TEST(WithTimeout, AnAnswerThatComesWhileWaitingReachesTheCaller) {
    ManualClock clock;
    clock.install();
    auto bounded = withTimeout(answerAfter(1s, 7), 8s);
    clock.advance(1s);
    const std::shared_ptr<int> value = syncWait(std::move(bounded));
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 7);
}

struct Late : std::runtime_error {
    explicit Late(std::chrono::milliseconds limit)
        : std::runtime_error("late after " + std::to_string(limit.count()) + " ms") {}
};

TEST(WithTimeout, FailsWithTheFailureItIsGiven) {
    ManualClock clock;
    clock.install();
    auto bounded = withTimeout<Late>(answerAfter(9s, 1), 8s);
    clock.advance(8s);
    try {
        syncWait(std::move(bounded));
        FAIL() << "the limit passed";
    } catch (const Late& late) {
        EXPECT_STREQ(late.what(), "late after 8000 ms");
    }
    clock.advance(1s);
}

} // namespace
