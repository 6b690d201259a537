/*
 * Follows the two chains that change whose data the app shows: switching to another person and
 * signing out of the account. A switch selects the person, has the conditions dropped and then
 * asks the navigator for "/home", and signing out runs a list of steps handed to it. The order is
 * what counts in both, so signal handlers and fake steps note their names in a vector that is
 * compared as a whole.
 */
#include "state/profile_switch.h"

#include "state/active_profile_state.h"
#include "state/conditions_state.h"
#include "state/root_navigator.h"
#include "state/sign_out.h"
#include "support/memory_preferences_store.h"
#include "support/scripted_people.h"
#include "support/sync_wait.h"

#include <QCoroTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::ScriptedPeople;
using zivazivu::testing::syncWait;

namespace {

PatientProfile switchPerson(qint64 id) {
    return PatientProfile::fromJson({{"id", id}});
}

// The state is built from the server's services and the store, so both have to be declared before
// it. The spies watch objects shared by the whole process, but are new for each test and count
// from zero.
class ProfileSwitchTest : public ::testing::Test {
protected:
    MemoryPreferencesStore store;
    ScriptedPeople server;
    ActiveProfileState state{server.services(), &store};
    QSignalSpy resets{&RootNavigator::instance(), &RootNavigator::resetRequested};
    QSignalSpy dropped{&ConditionsState::instance(), &ConditionsState::changed};
};

TEST_F(ProfileSwitchTest, SelectsDropsTheConditionsAndRebuildsFromHome) {
    QObject screen;
    std::vector<std::string> order;
    // Notes who is active at the moment the conditions change. Dropped before the selection, they
    // could be loaded again for the person being left.
    QObject::connect(&ConditionsState::instance(), &ConditionsState::changed, [&] {
        order.push_back(state.active() ? "conditions after " + std::to_string(state.active()->id)
                                       : "conditions before");
    });
    QObject::connect(&RootNavigator::instance(), &RootNavigator::resetRequested,
                     [&] { order.push_back("home"); });
    syncWait(switchProfile(&screen, switchPerson(102), &state));
    EXPECT_EQ(state.active()->id, 102);
    EXPECT_EQ(server.activated, std::vector<qint64>{102});
    EXPECT_EQ(order, (std::vector<std::string>{"conditions after 102", "home"}));
    EXPECT_EQ(resets.at(0).at(0).toString(), "/home");
}

TEST_F(ProfileSwitchTest, TheActivePersonAgainDoesNothing) {
    syncWait(state.select(switchPerson(101)));
    syncWait(switchProfile(nullptr, switchPerson(101), &state));
    // The single activation comes from the select above; the switch to the same person sends no
    // other.
    EXPECT_EQ(server.activated.size(), 1u);
    EXPECT_EQ(dropped.size(), 0);
    EXPECT_EQ(resets.size(), 0);
}

TEST_F(ProfileSwitchTest, AScreenThatWentStillSwitchesButDoesNotNavigate) {
    auto screen = std::make_unique<QObject>();
    // A QPointer turns null once its object is deleted, so the switch gets the context of a screen
    // that has closed. The selection and the drop still happen, and only the navigation is left
    // out.
    QPointer<QObject> context(screen.get());
    screen.reset();
    syncWait(switchProfile(context, switchPerson(103), &state));
    EXPECT_EQ(state.active()->id, 103);
    EXPECT_EQ(dropped.size(), 1);
    EXPECT_EQ(resets.size(), 0);
}

TEST(SignOutEverything, SignsOutOfTheProviderAndAwaitsTheRemindersBeforeClearingLocalCopies) {
    std::vector<std::string> steps;
    // The steps are matched by position. The first three are coroutines to be awaited, the last
    // two plain calls.
    SignOutSteps fake{
        [&]() -> QCoro::Task<void> {
            steps.push_back("provider");
            co_return;
        },
        [&]() -> QCoro::Task<void> {
            // Ends on a later turn of the event loop: the chain must wait.
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            steps.push_back("reminders");
        },
        [&]() -> QCoro::Task<void> {
            steps.push_back("people");
            co_return;
        },
        [&] { steps.push_back("account"); },
        [&] { steps.push_back("local copies"); },
    };
    syncWait(signOutEverything(fake));
    EXPECT_EQ(steps, (std::vector<std::string>{"provider", "reminders", "people", "account",
                                               "local copies"}));

    // Emptied so that the check at the end sees only what the refused sign-out ran.
    steps.clear();
    fake.signOutProvider = []() -> QCoro::Task<void> {
        throw std::runtime_error("provider refused");
        // Never reached, but it makes the lambda a coroutine: the exception is kept in the task
        // and comes out when the task is awaited, not when the step is called.
        co_return;
    };
    EXPECT_THROW(syncWait(signOutEverything(fake)), std::runtime_error);
    EXPECT_TRUE(steps.empty()) << "a refused sign-out leaves the account's data";
}

} // namespace
