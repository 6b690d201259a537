#include "core/network/request_gate.h"

#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

// Each coroutine notes when it enters, with or without a pass, and when it
// leaves, having held its pass for `hold` of the test's clock.
class RequestGateTest : public ::testing::Test {
protected:
    RequestGateTest() { clock.install(); }

    QCoro::Task<void> enter(RequestGate& gate, std::string name, std::chrono::milliseconds hold) {
        const std::optional<RequestGate::Pass> pass = co_await gate.enter();
        log.push_back(name + (pass ? " in" : " without a pass"));
        if (hold > 0ms)
            co_await Clock::instance().sleep(hold);
        log.push_back(name + " out");
    }

    ManualClock clock;
    std::vector<std::string> log;
};

TEST_F(RequestGateTest, LetsOneThroughAtATimeInArrivalOrder) {
    RequestGate gate;
    auto a = enter(gate, "a", 10ms);
    auto b = enter(gate, "b", 10ms);
    auto c = enter(gate, "c", 0ms);
    EXPECT_EQ(log, (std::vector<std::string>{"a in"}));
    clock.advance(10ms);
    EXPECT_EQ(log, (std::vector<std::string>{"a in", "a out", "b in"}));
    clock.advance(10ms);
    syncWait(std::move(c));
    EXPECT_EQ(log, (std::vector<std::string>{"a in", "a out", "b in", "b out", "c in", "c out"}));
}

TEST_F(RequestGateTest, AGateDeletedFirstLetsItsWaitersGoWithoutAPass) {
    auto gate = std::make_unique<RequestGate>();
    auto holder = enter(*gate, "holder", 10ms);
    auto waiter = enter(*gate, "waiter", 0ms);
    gate.reset();
    // The waiter resumes from the event loop, not inside the deletion.
    EXPECT_EQ(log, (std::vector<std::string>{"holder in"}));
    syncWait(std::move(waiter));
    // The holder's pass outlives its gate and releases nothing.
    clock.advance(10ms);
    syncWait(std::move(holder));
    EXPECT_EQ(log, (std::vector<std::string>{"holder in", "waiter without a pass", "waiter out",
                                             "holder out"}));
}

} // namespace
