/*
 * Checks how the location step asks for a permission, reports the answer and stops waiting.
 * allow() starts the request and done(bool) carries the result to the flow; a refusal or a missing
 * answer stays in the step as denied() or unanswered() instead. The request goes through an
 * installed fake layer, or through a coroutine given to the constructor when a test needs to time
 * the answer with ManualClock.
 */
#include "features/onboarding/location_step_state.h"
#include "support/fake_location_permission.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeLocationPermission;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;
using Status = LocationPermission::Status;

namespace {

// Runs the event loop until the request has ended.
void settle(LocationStepState& step) {
    // A grant leaves busy() true, so done is what ends the loop then. If done was sent before this
    // spy existed, the 100 turns are the limit that keeps the loop from running on.
    QSignalSpy done(&step, &LocationStepState::done);
    for (int i = 0; i < 100 && step.busy() && done.isEmpty(); ++i)
        QCoreApplication::processEvents();
}

} // namespace

// The first status is the present one, the second the answer to a request. Denied with a
// WhileInUse answer still gives false, because the check itself does not ask.
TEST(LocationStep, AnAlreadyGrantedPermissionNeedsNoStep) {
    FakeLocationPermission::installFresh(Status::WhileInUse, Status::WhileInUse);
    EXPECT_TRUE(syncWait(hasLocationPermission()));
    FakeLocationPermission::installFresh(Status::Always, Status::Always);
    EXPECT_TRUE(syncWait(hasLocationPermission()));
    FakeLocationPermission::installFresh(Status::Denied, Status::WhileInUse);
    EXPECT_FALSE(syncWait(hasLocationPermission()));
}

TEST(LocationStep, AGrantEndsTheStepWithTrue) {
    FakeLocationPermission& permission =
        FakeLocationPermission::installFresh(Status::Denied, Status::WhileInUse);
    LocationStepState step;
    QSignalSpy done(&step, &LocationStepState::done);
    step.allow();
    settle(step);
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.first().first().toBool(), true);
    // The flow replaces the step: it stays busy.
    EXPECT_TRUE(step.busy());
    EXPECT_EQ(permission.requests, 1);
}

TEST(LocationStep, ARefusalShowsTheDeniedStateAndLeavesNotNow) {
    FakeLocationPermission& permission =
        FakeLocationPermission::installFresh(Status::Denied, Status::Denied);
    LocationStepState step;
    QSignalSpy done(&step, &LocationStepState::done);
    step.allow();
    settle(step);
    EXPECT_TRUE(step.denied());
    EXPECT_FALSE(step.busy());
    // No done is sent after the refusal, so the user remains on the step until later() sends
    // false.
    EXPECT_TRUE(done.isEmpty());
    // The primary action stays off after a refusal.
    step.allow();
    settle(step);
    EXPECT_EQ(permission.requests, 1);
    step.later();
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.first().first().toBool(), false);
}

TEST(LocationStep, APermissionDeniedForGoodIsNotAskedAgain) {
    // The fake would grant a request, so false together with a count of 0 shows that none was
    // made.
    FakeLocationPermission& permission =
        FakeLocationPermission::installFresh(Status::DeniedForever, Status::WhileInUse);
    EXPECT_FALSE(syncWait(requestLocationPermission()));
    EXPECT_EQ(permission.requests, 0);
    LocationStepState step;
    step.allow();
    settle(step);
    EXPECT_TRUE(step.denied());
    EXPECT_EQ(permission.requests, 0);
}

TEST(LocationStep, LeavingWhileAskingReportsNothing) {
    FakeLocationPermission::installFresh(Status::Denied, Status::WhileInUse);
    ManualClock clock;
    clock.install();
    bool answered = false;
    bool reported = false;
    {
        // The answer comes after the step is gone.
        LocationStepState step([&answered]() -> QCoro::Task<bool> {
            co_await Clock::instance().sleep(std::chrono::milliseconds(20));
            answered = true;
            co_return true;
        });
        QObject::connect(&step, &LocationStepState::done, [&] { reported = true; });
        step.allow();
    }
    clock.advance(std::chrono::milliseconds(20));
    // Without this check the test would also pass if the request had not finished at all.
    ASSERT_TRUE(answered);
    QCoreApplication::processEvents();
    EXPECT_FALSE(reported);
}

// The desktop's service may take a minute: the step stops waiting at its
// limit and says so, neither granted nor denied, and may be asked again.
TEST(LocationStep, AServiceThatDoesNotAnswerEndsTheWaitWithAMessage) {
    ManualClock clock;
    clock.install();
    // The first request answers after 65 s, later ones at once. kAnswerLimit must lie below 65 s
    // for the wait to run out, and at 25 s or more for the extra 40 s to reach the late answer.
    int asked = 0;
    LocationStepState step([&asked]() -> QCoro::Task<bool> {
        if (++asked == 1)
            co_await Clock::instance().sleep(std::chrono::seconds(65));
        co_return true;
    });
    QSignalSpy done(&step, &LocationStepState::done);
    step.allow();
    EXPECT_TRUE(step.busy());
    clock.advance(LocationStepState::kAnswerLimit - std::chrono::seconds(1));
    EXPECT_TRUE(step.busy());
    EXPECT_FALSE(step.unanswered());
    clock.advance(std::chrono::seconds(1));
    EXPECT_FALSE(step.busy());
    EXPECT_TRUE(step.unanswered());
    EXPECT_FALSE(step.denied());
    // The late answer of the first request is dropped.
    clock.advance(std::chrono::seconds(40));
    QCoreApplication::processEvents();
    EXPECT_TRUE(done.isEmpty());

    // A new request clears the message and its own answer counts, although the first one was given
    // up.
    step.allow();
    settle(step);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(step.unanswered());
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done.first().first().toBool(), true);
}

TEST(LocationSetting, ReadsGrantedDeniedAndDeniedForGood) {
    // A missing value reads as Denied, not as DeniedForever, so the permission can still be asked
    // for; a text outside the known ones gives Unknown.
    EXPECT_EQ(locationStatusFromSetting(std::nullopt), Status::Denied);
    EXPECT_EQ(locationStatusFromSetting(u"denied"_qs), Status::Denied);
    EXPECT_EQ(locationStatusFromSetting(u"granted"_qs), Status::WhileInUse);
    EXPECT_EQ(locationStatusFromSetting(u"deniedForever"_qs), Status::DeniedForever);
    EXPECT_EQ(locationStatusFromSetting(u"maybe"_qs), Status::Unknown);
}

TEST(LocationStep, AHostWithoutTheLayerCountsAsNotGranted) {
    // With no layer installed both calls have to return false instead of using the null pointer.
    LocationPermission::install(nullptr);
    EXPECT_FALSE(syncWait(hasLocationPermission()));
    EXPECT_FALSE(syncWait(requestLocationPermission()));
}
