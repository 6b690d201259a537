/*
 * Drives ActiveProfileState with a scripted server, an in-memory store and a clock moved by hand.
 * A test starts a load, which stays suspended until the test answers the matching entry of
 * server.lists, and then waits for the task before it checks the result. Holding the answers back
 * lets a test look at the state in the middle of a load, clear it, or answer two requests in
 * reverse order. Requests are addressed by the order in which they were sent, so one request more
 * or less shifts the indexes after it.
 */
#include "state/active_profile_state.h"

#include "failing_preferences_store.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/scripted_people.h"
#include "support/sync_wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FailingPreferencesStore;
using zivazivu::testing::ManualClock;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::ScriptedPeople;
using zivazivu::testing::syncWait;

namespace {

// The name follows from the id, so person(7) is called "P7". Tests that must tell a new copy of a
// person from the old one build it by hand with the same id and another name.
PatientProfile person(qint64 id, bool active = false, bool primary = false) {
    return PatientProfile::fromJson({{"id", id},
                                     {"display_name", "P" + std::to_string(id)},
                                     {"is_active", active},
                                     {"is_primary", primary}});
}

ProfileSummary summary(qint64 id, const char* status) {
    return ProfileSummary::fromJson({{"profile_id", id}, {"health_status", status}});
}

// The fixture relies on member order: state is built last, from the server's services and the
// address of the store, and is therefore destroyed before both.
class ActiveProfileStateTest : public ::testing::Test {
protected:
    // The body runs once the members exist but before a test starts a load, so the timeout of a
    // load is measured on the manual clock.
    ActiveProfileStateTest() { clock.install(); }

    // Starts a load the test answers later.
    QCoro::Task<void> startLoad(bool force = false, std::optional<QString> owner = std::nullopt) {
        // A QCoro task runs at once up to its first suspension, so the request is already in
        // server.lists when this returns, before anybody waits for the task.
        return state.load(force, std::move(owner));
    }

    ManualClock clock;
    MemoryPreferencesStore store;
    ScriptedPeople server;
    ActiveProfileState state{server.services(), &store};
};

// An empty list is a success and not an error: the load goes from loading to ready, and only the
// people are missing.
TEST_F(ActiveProfileStateTest, AnEmptyAccountIsReadyWithNobodyPreferred) {
    auto load = startLoad();
    EXPECT_EQ(state.status(), ProfilesLoad::loading);
    server.lists.at(0)->answer({});
    syncWait(std::move(load));
    EXPECT_EQ(state.status(), ProfilesLoad::ready);
    EXPECT_EQ(toString(state.status()), "ProfilesLoad.ready");
    EXPECT_FALSE(state.preferred());
    EXPECT_FALSE(state.active());
}

TEST_F(ActiveProfileStateTest, PrefersTheRememberedThenActiveThenPrimaryThenFirstPerson) {
    struct Case {
        std::optional<qint64> remembered;
        ScriptedPeople::People people;
        qint64 preferred;
    };
    // Each row lets one rule win over a weaker one. In the first, the remembered 3 beats the
    // active 2. In the second, 9 is not listed, so the active 3 beats the primary 2 although 2
    // comes earlier. The third falls to the primary, the last to the first in the list.
    const std::vector<Case> cases{
        {3, {person(1), person(2, true), person(3)}, 3},
        {9, {person(1), person(2, false, true), person(3, true)}, 3},
        {9, {person(1), person(2, false, true), person(3)}, 2},
        {std::nullopt, {person(1), person(2)}, 1},
    };
    for (const Case& c : cases) {
        syncWait(state.clear());
        // The remembered id goes in after the clear and before the load, because the load reads it
        // back from the store.
        if (c.remembered)
            store.setValue(ActiveProfileState::kLastProfileKey, *c.remembered);
        auto load = startLoad(true);
        // Each turn sends one more request, so the last entry is the one that belongs to this
        // case.
        server.lists.back()->answer(c.people);
        syncWait(std::move(load));
        EXPECT_EQ(state.preferred()->id, c.preferred);
    }
}

TEST_F(ActiveProfileStateTest, CallersDuringALoadShareItEvenWhenForced) {
    auto first = startLoad();
    auto forced = startLoad(true);
    EXPECT_EQ(server.lists.size(), 1u);
    server.lists.at(0)->answer({person(1)});
    syncWait(std::move(first));
    syncWait(std::move(forced));
    // Nobody answers a request for this call, so it can finish only because the state is ready
    // already.
    syncWait(startLoad());
    EXPECT_EQ(server.lists.size(), 1u) << "a ready state loads again only when forced";
}

TEST_F(ActiveProfileStateTest, ANewOwnerEmptiesTheStateFirstAndTheSameOwnerNever) {
    auto load = startLoad(false, QStringLiteral("uid-a"));
    server.lists.at(0)->answer({person(1)});
    syncWait(std::move(load));
    syncWait(state.select(person(1)));

    // The reload is forced but not yet answered when the checks below run, so they show that the
    // active person stays during the load, not just after it.
    auto same = startLoad(true, QStringLiteral("uid-a"));
    EXPECT_TRUE(state.active());
    EXPECT_TRUE(state.chosen());
    server.lists.at(1)->answer({person(1)});
    syncWait(std::move(same));
    auto unowned = startLoad(true);
    EXPECT_TRUE(state.chosen()) << "a load without an owner keeps the owner's people";
    server.lists.at(2)->answer({person(1)});
    syncWait(std::move(unowned));

    std::vector<std::pair<ProfilesLoad, qsizetype>> seen;
    // By the time startLoad returns, the new load is already under way. Recording the status and
    // the number of people at each signal is what makes the short idle, empty moment visible.
    QObject::connect(&state, &ActiveProfileState::changed,
                     [&] { seen.emplace_back(state.status(), state.profiles().size()); });
    // Not forced on purpose: the state is ready for uid-a, so it is the change of owner alone that
    // causes the request answered at index 3.
    auto other = startLoad(false, QStringLiteral("uid-b"));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), std::make_pair(ProfilesLoad::idle, qsizetype(0)));
    EXPECT_FALSE(state.active());
    EXPECT_FALSE(state.chosen());
    // The select above stored id 1 for uid-a, and that memory must go with its owner.
    EXPECT_FALSE(store.contains(ActiveProfileState::kLastProfileKey));
    EXPECT_EQ(state.ownerUid(), "uid-b");
    server.lists.at(3)->answer({person(201)});
    syncWait(std::move(other));
    EXPECT_EQ(state.profiles().size(), 1);
}

TEST_F(ActiveProfileStateTest, AnAnswerAfterAClearChangesNothing) {
    auto load = startLoad();
    syncWait(state.clear());
    // Connected after the clear, so a signal from the clear itself is not counted.
    QSignalSpy spy(&state, &ActiveProfileState::changed);
    server.lists.at(0)->answer({person(1)});
    syncWait(std::move(load));
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(state.status(), ProfilesLoad::idle);
    EXPECT_TRUE(state.profiles().isEmpty());
}

// Request 0 is abandoned by the clear and request 1 runs in its place. When the first task ends,
// it must not empty the slot that now holds the second, or the next caller would send a third
// request.
TEST_F(ActiveProfileStateTest, AnOlderLoadEndingLeavesTheNewerLoadInItsSlot) {
    auto old = startLoad();
    syncWait(state.clear());
    auto newer = startLoad();
    ASSERT_EQ(server.lists.size(), 2u);
    server.lists.at(0)->answer({person(1)});
    syncWait(std::move(old));
    auto joined = startLoad(true);
    EXPECT_EQ(server.lists.size(), 2u) << "the running load is shared, not doubled";
    server.lists.at(1)->answer({person(2)});
    syncWait(std::move(newer));
    syncWait(std::move(joined));
    // Id 2 comes from the second answer; id 1 here would mean that the abandoned load had written
    // its people.
    EXPECT_EQ(state.profiles().at(0).id, 2);
}

TEST_F(ActiveProfileStateTest, ATimedOutReloadKeepsThePeople) {
    auto first = startLoad();
    server.lists.at(0)->answer({person(1), person(2)});
    syncWait(std::move(first));
    auto reload = startLoad(true);
    // One millisecond short of the limit the load still runs. The next step reaches 12000 ms,
    // where it gives up and goes back to ready with the two people it had.
    clock.advance(11999ms);
    EXPECT_EQ(state.status(), ProfilesLoad::loading);
    clock.advance(1ms);
    syncWait(std::move(reload));
    EXPECT_EQ(state.status(), ProfilesLoad::ready);
    EXPECT_EQ(state.profiles().size(), 2);
}

TEST_F(ActiveProfileStateTest, AFailedFirstLoadIsAnErrorAndTheNextLoadTriesAgain) {
    auto first = startLoad();
    server.lists.at(0)->fail();
    syncWait(std::move(first));
    EXPECT_EQ(state.status(), ProfilesLoad::error);
    // Not forced: after an error a plain load sends a new request, unlike after ready.
    auto second = startLoad();
    EXPECT_EQ(server.lists.size(), 2u);
    server.lists.at(1)->answer({person(1)});
    syncWait(std::move(second));
    EXPECT_EQ(state.status(), ProfilesLoad::ready);
}

// Person 7 is selected before any list is known and is missing from the first one. The state drops
// the active person but keeps the id.
TEST_F(ActiveProfileStateTest, ALoadDropsAnActivePersonTheServerNoLongerLists) {
    syncWait(state.select(person(7)));
    auto load = startLoad();
    server.lists.at(0)->answer({person(1)});
    syncWait(std::move(load));
    EXPECT_FALSE(state.active());
    EXPECT_EQ(state.lastId(), 7) << "the load reads back the remembered person";
}

TEST_F(ActiveProfileStateTest, AReloadGivesTheActivePersonAsTheServerNowListsThem) {
    syncWait(state.select(person(7)));
    auto load = startLoad();
    server.lists.at(0)->answer(
        {person(1), PatientProfile::fromJson({{"id", 7}, {"display_name", "Radu Vlăduț"}})});
    syncWait(std::move(load));
    ASSERT_TRUE(state.active());
    EXPECT_EQ(state.active()->displayName, "Radu Vlăduț");
    EXPECT_TRUE(state.chosen()) << "the same person stays chosen";
}

TEST_F(ActiveProfileStateTest, SummariesAreDroppedAfterAClearAndNeverReplacedByOlderOnes) {
    auto first = startLoad();
    server.lists.at(0)->answer({person(1)});
    syncWait(std::move(first));
    auto second = startLoad(true);
    server.lists.at(1)->answer({person(1)});
    syncWait(std::move(second));
    ASSERT_EQ(server.summaries.size(), 2u);
    // Answered in reverse: the newer request brings "attention" first, and the late "ok" of the
    // older one must not replace it.
    server.summaries.at(1)->answer({summary(1, "attention")});
    server.summaries.at(0)->answer({summary(1, "ok")});
    EXPECT_EQ(state.summaries().value(1).healthStatus, "attention");

    // Leaves a third summaries request open across the clear, so that its answer arrives when
    // there are no people left.
    auto third = startLoad(true);
    server.lists.at(2)->answer({person(1)});
    syncWait(std::move(third));
    syncWait(state.clear());
    QSignalSpy spy(&state, &ActiveProfileState::changed);
    server.summaries.at(2)->answer({summary(1, "ok")});
    EXPECT_TRUE(state.summaries().isEmpty());
    EXPECT_EQ(spy.size(), 0);
}

TEST_F(ActiveProfileStateTest, SelectingShowsThePersonAtOnceAndSurvivesFailures) {
    server.activationFails = true;
    QSignalSpy spy(&state, &ActiveProfileState::changed);
    syncWait(state.select(person(5)));
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(state.active()->id, 5);
    EXPECT_TRUE(state.chosen());
    EXPECT_EQ(store.value(ActiveProfileState::kLastProfileKey).toLongLong(), 5);
    EXPECT_EQ(server.activated, std::vector<qint64>{5});

    FailingPreferencesStore broken;
    // Uses the same scripted server, so its activation is appended behind that of person 5. The
    // store throws on each call, yet the select must complete.
    ActiveProfileState offline(server.services(), &broken);
    syncWait(offline.select(person(6)));
    EXPECT_EQ(offline.active()->id, 6);
    EXPECT_EQ(server.activated.back(), 6) << "the activation still runs";
    syncWait(offline.clear());
}

TEST_F(ActiveProfileStateTest, AddAppendsAndReplaceKeepsTheOrder) {
    auto load = startLoad();
    server.lists.at(0)->answer({person(1), person(2), person(3)});
    syncWait(std::move(load));
    state.add(person(2));
    EXPECT_EQ(state.profiles().size(), 4) << "no duplicate check until the next load";
    syncWait(state.select(person(3)));
    PatientProfile renamed = PatientProfile::fromJson({{"id", 3}, {"display_name", "Elena"}});
    // The person is found by id and keeps place 2. The active person has the same id and is
    // renamed too, while replacing id 1 further down leaves it alone.
    state.replace(renamed);
    EXPECT_EQ(state.profiles().at(2).displayName, "Elena");
    EXPECT_EQ(state.active()->displayName, "Elena");
    state.replace(PatientProfile::fromJson({{"id", 1}, {"display_name", "Ana"}}));
    EXPECT_EQ(state.active()->displayName, "Elena");
    EXPECT_EQ(state.profiles().at(0).displayName, "Ana");
}

} // namespace
