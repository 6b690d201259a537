/*
 * Runs the streak state against fetches that a test answers by hand and a presenter that only
 * records, then checks the note titles and the corner that holds one card at a time. A typical
 * test starts a note, a load or a show, answers or fails the newest pending fetch, waits for the
 * task to end and reads what was recorded. The answer has to come before the wait, because nothing
 * else completes a fetch. The corner's tests need no server: a card's task stays open until the
 * card is closed by its id or a newer card replaces it.
 */
#include "state/streak_corner.h"
#include "state/streak_state.h"

#include "l10n/current_locale_guard.h"
#include "support/manual_clock.h"
#include "support/scripted_people.h"
#include "support/sync_wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::ManualClock;
using zivazivu::testing::PendingAnswer;
using zivazivu::testing::ScriptedPeople;
using zivazivu::testing::syncWait;

namespace {

// The manual clock below starts on this same date, so an answer built with the default day counts
// as today's.
const QDate kToday(2026, 3, 29);

JournalStreak streakOf(qint64 current, bool loggedToday, qint64 todayCount, QDate today = kToday) {
    JournalStreak streak;
    streak.current = current;
    streak.loggedToday = loggedToday;
    streak.todayCount = todayCount;
    streak.today = today;
    return streak;
}

PatientProfile streakPerson(qint64 id) {
    return PatientProfile::fromJson({{"id", id}, {"display_name", "P" + std::to_string(id)}});
}

// One call of the presenter. The note is empty when the card was asked for by show() and filled
// when a saved note led to it.
struct Shown {
    JournalStreak streak;
    std::optional<StreakNoteInfo> note;
};

class StreakStateTest : public zivazivu::testing::CurrentLocaleTest {
protected:
    // The body runs once all members are built, so the manual clock is in place for the tests but
    // not yet while `state` is constructed.
    StreakStateTest() { clock.install(); }

    // Person 1 is active before the state starts listening.
    bool seedPeople() {
        people.setProfilesForTesting({streakPerson(1), streakPerson(2)}, streakPerson(1));
        return true;
    }

    // Every fetch waits until the test answers or fails it.
    QCoro::Task<JournalStreak> fetch() {
        // Each pending answer has its own place on the heap, so the vector can grow while a task
        // still waits on an earlier one, and a test can keep a pointer to it.
        fetches.push_back(std::make_shared<PendingAnswer<JournalStreak>>());
        return fetches.back()->wait();
    }
    // Records the card and finishes at once, so a task that awaits the presenter is not held up by
    // a card staying open.
    QCoro::Task<void> present(JournalStreak streak, std::optional<StreakNoteInfo> note) {
        shown.push_back({std::move(streak), std::move(note)});
        co_return;
    }
    void switchTo(qint64 id) {
        people.setProfilesForTesting({streakPerson(1), streakPerson(2)}, streakPerson(id));
    }
    // Runs one note through the state with the answer the server gives.
    void noteWith(const JournalStreak& answer, StreakNote kind = StreakNote::mood) {
        // The task runs up to its fetch before the call returns, so the newest entry of `fetches`
        // is the one to answer. Waiting first would hang on an answer that nobody gives.
        QCoro::Task<void> task = state.afterNote(kind, u"Anxious"_qs);
        ASSERT_FALSE(fetches.empty());
        fetches.back()->answer(answer);
        syncWait(std::move(task));
    }
    // A refresh answered with `answer`, as a load elsewhere would make it.
    void knowOf(const JournalStreak& answer) {
        QCoro::Task<std::optional<JournalStreak>> task = state.refresh();
        fetches.back()->answer(answer);
        syncWait(std::move(task));
    }

    ManualClock clock{QDateTime(kToday, QTime(7, 0), Qt::UTC)};
    ScriptedPeople server;
    ActiveProfileState people{server.services()};
    // Members are built in the order they are declared. This initialiser exists only to run the
    // seeding after `people` and before `state`; the value itself says nothing.
    const bool peopleInPlace = seedPeople();
    std::vector<std::shared_ptr<PendingAnswer<JournalStreak>>> fetches;
    std::vector<Shown> shown;
    // Read through a lambda at each question, so a test can take the window away and give it back
    // halfway.
    bool host = true;
    // Declared last and so destroyed first: its callbacks use `fetches`, `shown` and `host`, which
    // must outlive it.
    StreakState state{people, [this] { return fetch(); },
                      [this](JournalStreak s, std::optional<StreakNoteInfo> n) {
                          return present(std::move(s), std::move(n));
                      },
                      [this] { return host; }};
};

TEST_F(StreakStateTest, TheDaysFirstNoteIsGreetedAndTheSecondIsNot) {
    noteWith(streakOf(4, true, 1));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].streak.current, 4);
    ASSERT_TRUE(shown[0].note);
    EXPECT_EQ(shown[0].note->kind, StreakNote::mood);
    EXPECT_EQ(shown[0].note->label, u"Anxious"_qs);
    EXPECT_EQ(shown[0].note->at, clock.now().toLocalTime());
    EXPECT_EQ(state.value()->current, 4);
    // The same streak with a count of 2 is no longer the day's first note, so the list stays at
    // one card.
    noteWith(streakOf(4, true, 2));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(StreakStateTest, TheDaysFirstNoteMadeElsewhereIsGreetedOnlyWhenThisRunSawTheDayUnlogged) {
    // Every row ends with the same answer, a streak of 4 with two notes today, so the count alone
    // never earns a greeting. What decides is the earlier knowledge: a streak of 3, unlogged and
    // dated 29 March, greets, while the same answer dated 28 March does not.
    struct Case {
        const char* name;
        std::optional<JournalStreak> knownBefore;
        bool greeted;
    };
    const Case cases[] = {
        {"seen unlogged earlier today", streakOf(3, false, 0), true},
        {"nothing known here", std::nullopt, false},
        {"seen logged earlier today", streakOf(4, true, 1), false},
        {"seen unlogged yesterday", streakOf(3, false, 0, kToday.addDays(-1)), false},
    };
    for (const Case& c : cases) {
        // A new state for each row, since a used day would otherwise carry over to the next row.
        StreakState fresh{people, [this] { return fetch(); },
                          [this](JournalStreak s, std::optional<StreakNoteInfo> n) {
                              return present(std::move(s), std::move(n));
                          },
                          [] { return true; }};
        shown.clear();
        if (c.knownBefore) {
            QCoro::Task<std::optional<JournalStreak>> load = fresh.refresh();
            fetches.back()->answer(*c.knownBefore);
            syncWait(std::move(load));
        }
        QCoro::Task<void> task = fresh.afterNote(StreakNote::vitals, {});
        fetches.back()->answer(streakOf(4, true, 2));
        syncWait(std::move(task));
        EXPECT_EQ(shown.size(), c.greeted ? 1u : 0u) << c.name;
        // Whatever was decided, the day's key is used: no later note greets.
        QCoro::Task<void> later = fresh.afterNote(StreakNote::vitals, {});
        // A count of 1 would greet by itself, as in the first test. The unchanged size shows that
        // the day is spent even in the rows where nothing was shown.
        fetches.back()->answer(streakOf(4, true, 1));
        syncWait(std::move(later));
        EXPECT_EQ(shown.size(), c.greeted ? 1u : 0u) << c.name;
    }
}

TEST_F(StreakStateTest, AnUnloggedAnswerConsumesNothing) {
    // The day is not logged in this answer, so the greeting stays available and the next note,
    // with a count of 1, gets it.
    noteWith(streakOf(2, false, 0));
    EXPECT_TRUE(shown.empty());
    noteWith(streakOf(3, true, 1));
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(StreakStateTest, APersonSwitchDuringTheRefreshDropsItsResult) {
    QCoro::Task<void> task = state.afterNote(StreakNote::symptom, u"Durere de cap"_qs);
    // Kept before the switch, because the switch adds a fetch for person 2 and back() then means
    // that one.
    const auto pending = fetches.back();
    switchTo(2);
    ASSERT_EQ(fetches.size(), 2u) << "the switch loads the new streakPerson's streak";
    pending->answer(streakOf(5, true, 1));
    syncWait(std::move(task));
    EXPECT_TRUE(shown.empty());
    // Person 1's streak of 5 must neither be shown nor be stored as person 2's, whose own answer
    // is still pending.
    EXPECT_FALSE(state.value());
    // The switch started this load itself, so there is no task to wait on: the value has to be set
    // by the time answer() returns.
    fetches.back()->answer(streakOf(1, false, 0));
    EXPECT_EQ(state.value()->current, 1);
}

TEST_F(StreakStateTest, APersonIsGreetedOncePerDayAcrossSwitchesBackAndForth) {
    noteWith(streakOf(4, true, 1));
    switchTo(2);
    fetches.back()->answer(streakOf(0, false, 0));
    noteWith(streakOf(1, true, 1));
    EXPECT_EQ(shown.size(), 2u);
    switchTo(1);
    // Person 1 now reads as unlogged and the next answer has a count of 1, which together would
    // greet a new person. The total stays at 2 because the greeting is remembered per person, not
    // only for the one shown last.
    fetches.back()->answer(streakOf(4, false, 0));
    noteWith(streakOf(4, true, 1));
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(StreakStateTest, WithoutAWindowNothingIsFetchedAndAFailedFetchShowsNothing) {
    host = false;
    QCoro::Task<void> task = state.afterNote(StreakNote::dose, u"Euthyrox"_qs);
    syncWait(std::move(task));
    EXPECT_TRUE(fetches.empty());
    host = true;
    QCoro::Task<void> failing = state.afterNote(StreakNote::dose, u"Euthyrox"_qs);
    fetches.back()->fail();
    // A failed fetch ends the task normally: the note is already saved, and its caller gets no
    // exception from the streak.
    EXPECT_NO_THROW(syncWait(std::move(failing)));
    EXPECT_TRUE(shown.empty());
}

TEST_F(StreakStateTest, ShowWithoutNetworkOpensNothingAndTriesAgainNextTime) {
    QCoro::Task<void> first = state.show();
    ASSERT_EQ(fetches.size(), 1u);
    fetches.back()->fail();
    syncWait(std::move(first));
    EXPECT_TRUE(shown.empty());
    // The failure is not kept as an answer, so this show fetches again instead of finding the
    // streak known.
    QCoro::Task<void> second = state.show();
    ASSERT_EQ(fetches.size(), 2u);
    fetches.back()->answer(streakOf(6, false, 0));
    syncWait(std::move(second));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].note);
    // Known now: the next show asks nothing.
    syncWait(state.show());
    EXPECT_EQ(fetches.size(), 2u);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(StreakStateTest, CallersOfTheFirstLoadShareIt) {
    QCoro::Task<std::optional<JournalStreak>> a = state.ensureLoaded();
    // Called while the first load is still pending, so it joins that load. The single answer below
    // completes both tasks.
    QCoro::Task<std::optional<JournalStreak>> b = state.ensureLoaded();
    ASSERT_EQ(fetches.size(), 1u);
    fetches.back()->answer(streakOf(2, true, 3));
    EXPECT_EQ(syncWait(std::move(a))->current, 2);
    EXPECT_EQ(syncWait(std::move(b))->current, 2);
}

using StreakNoteTitle = zivazivu::testing::CurrentLocaleTest;

TEST_F(StreakNoteTitle, NamesEachKind) {
    // Titles follow the current locale, so it is set before any title is read.
    CurrentLocale::set(u"en"_qs, u"GB"_qs);
    const std::pair<StreakNote, const char*> cases[] = {
        {StreakNote::symptom, "Symptom logged"},   {StreakNote::mood, "Mood noted"},
        {StreakNote::vitals, "Measurement saved"}, {StreakNote::weight, "Weigh-in saved"},
        {StreakNote::dose, "Dose ticked"},
    };
    for (const auto& [kind, title] : cases)
        EXPECT_EQ((StreakNoteInfo{kind, {}, {}}.title()), QString::fromUtf8(title));
}

class StreakCornerTest : public ::testing::Test {
protected:
    // Without a host show() puts up no card, as the last test checks, so each test begins with one
    // attached.
    StreakCornerTest() { corner.attachHost(); }
    StreakCorner corner{nullptr};
};

TEST_F(StreakCornerTest, ANewerCardRemovesTheOlderAtOnceAndCompletesItsFuture) {
    QCoro::Task<void> first = corner.show(streakOf(1, true, 1), std::nullopt);
    const int firstId = corner.cardId();
    ASSERT_NE(firstId, 0);
    QCoro::Task<void> second = corner.show(streakOf(2, true, 1), std::nullopt);
    // Nobody closed the first card: its task ends because the second replaced it. The short limit
    // turns a task left open into a failure instead of a long wait.
    EXPECT_NO_THROW(syncWait(std::move(first), std::chrono::milliseconds(50)));
    EXPECT_NE(corner.cardId(), firstId);
    EXPECT_EQ(corner.streak()->current, 2);
    // The older card's late close does not take the newer one away.
    corner.closed(firstId);
    EXPECT_EQ(corner.streak()->current, 2);
    corner.closed(corner.cardId());
    EXPECT_NO_THROW(syncWait(std::move(second), std::chrono::milliseconds(50)));
    EXPECT_EQ(corner.cardId(), 0);
}

TEST_F(StreakCornerTest, TwoClosesCloseOnceAndNoHostShowsNothing) {
    QCoro::Task<void> card = corner.show(streakOf(3, true, 1), std::nullopt);
    const int id = corner.cardId();
    // Attached after show(), so it counts the closes alone. The first close empties the corner and
    // the second finds its id no longer current, which leaves one change.
    QSignalSpy changes(&corner, &StreakCorner::cardChanged);
    corner.closed(id);
    corner.closed(id);
    EXPECT_EQ(changes.size(), 1);
    syncWait(std::move(card), std::chrono::milliseconds(50));
    corner.detachHost();
    // With no host the task is already finished and the id stays 0, the value for no card. A task
    // left open here would hold its caller for good.
    syncWait(corner.show(streakOf(3, true, 1), std::nullopt), std::chrono::milliseconds(50));
    EXPECT_EQ(corner.cardId(), 0);
}

} // namespace
