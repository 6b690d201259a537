// The morning check-in card over loads and saves that succeed, fail or come
// late, in its screen and transient forms; and the answers' table.
#include "features/sleep/sleep_answers.h"
#include "features/sleep/sleep_checkin_card_state.h"
#include "support/manual_clock.h"

#include <QCoroSignal>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;
using Phase = SleepCheckinCardState::Phase;

namespace {

HealthRecord answerRecord(qint64 id, double value) {
    HealthRecord record;
    record.id = id;
    record.kind = u"sleep_quality"_s;
    record.value = value;
    return record;
}

// A call that ends when the test answers it: a value, or a failure.
template <class T> struct Held {
    // Held through a pointer because a QObject can't be moved, while a Held must be: a test
    // replaces `today` with a fresh one.
    std::unique_ptr<QObject> gate = std::make_unique<QObject>();
    // Empty means that the call fails, once the gate has opened.
    std::optional<T> result;

    // Suspends until the gate's name changes. The signal isn't kept for latecomers, so the call
    // must be waiting before answer() is used, or it would wait on.
    QCoro::Task<T> wait() {
        QObject* door = gate.get();
        co_await qCoro(door, &QObject::objectNameChanged);
        if (!result)
            throw std::runtime_error("refused");
        co_return *result;
    }
    // The result is stored before the gate opens, so it is there whenever the waiting call
    // resumes. A Held serves one answer: setting the same name again emits no signal.
    void answer(std::optional<T> value) {
        result = std::move(value);
        gate->setObjectName(u"answered"_s);
    }
};

// What the card asked to save, with the previous record cut down to its id, which is enough to
// tell which record it was.
struct SavedCall {
    int value;
    std::optional<qint64> previous;
};

// Drives the card's state without QML or a server. The cards live in the test bodies and so are
// destroyed before the gates and lists that their two calls refer to.
class SleepCheckinCardTest : public ::testing::Test {
protected:
    SleepCheckinCardTest() { clock.install(); }

    std::unique_ptr<SleepCheckinCardState> makeCard(bool transient) {
        auto card = std::make_unique<SleepCheckinCardState>(
            [this]() { return today.wait(); },
            [this](int value, std::optional<HealthRecord> previous) -> QCoro::Task<HealthRecord> {
                // Recorded before the call suspends, so a test can count the saves right after
                // choose() without waiting.
                saves.push_back({value, previous ? std::optional(previous->id) : std::nullopt});
                // Each save gets its own gate, so a retry can be answered apart from the failed
                // attempt. The pointers keep a waiting gate in its place when the vector grows.
                saveGates.push_back(std::make_unique<Held<HealthRecord>>());
                co_return co_await saveGates.back()->wait();
            });
        card->setTransient(transient);
        return card;
    }

    // Today's answer found (or none), once the card has taken it in.
    void loadWith(SleepCheckinCardState& card, std::optional<HealthRecord> found) {
        // The card has to be waiting before its answer is given, so start() comes first.
        card.start();
        // The outer optional says whether the read worked and the inner one whether it found a
        // record. The wrapping here means that none stands for a read without an answer; a failed
        // read needs today.answer(std::nullopt).
        today.answer(std::optional<std::optional<HealthRecord>>(std::move(found)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return card.phase() != Phase::Loading; }, 5000));
    }

    // Ends the latest save, with none standing for a refusal, and waits until the card has left
    // Saving. A save must be under way, as back() needs a gate.
    void finishSave(SleepCheckinCardState& card, std::optional<HealthRecord> created) {
        saveGates.back()->answer(std::move(created));
        ASSERT_TRUE(QTest::qWaitFor([&] { return card.phase() != Phase::Saving; }, 5000));
    }

    // The values of the marked tiles in the order of the tiles. An empty result means that no tile
    // is marked.
    static std::vector<int> selected(const SleepCheckinCardState& card) {
        std::vector<int> values;
        for (const QVariant& tile : card.tiles()) {
            if (tile.toMap()[u"selected"_s].toBool())
                values.push_back(tile.toMap()[u"value"_s].toInt());
        }
        return values;
    }

    ManualClock clock{QDateTime(QDate(2026, 7, 1), QTime(5, 0), Qt::UTC)};
    Held<std::optional<HealthRecord>> today;
    std::vector<SavedCall> saves;
    std::vector<std::unique_ptr<Held<HealthRecord>>> saveGates;
};

} // namespace

// The table runs from 4 down to 1, so an answer sits at index 4 minus its value. The tests below
// rely on this when they take index 1 for the answer 3.
TEST(SleepAnswers, TheTableAndTheValueRounding) {
    const std::vector<SleepAnswer> answers = kSleepAnswers();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].value, 4);
    EXPECT_EQ(answers[3].value, 1);
    EXPECT_EQ(answers[0].color, QColor(0xFB, 0xBF, 0x24));
    struct Case {
        std::optional<double> value;
        std::optional<int> answer;
    };
    // A value is rounded first and then looked up: 2.6 becomes 3 and 4.4 becomes 4, while 0.4
    // becomes 0, which is no answer, like 7 or a missing value.
    for (const Case& c : {Case{2.6, 3}, Case{1.0, 1}, Case{4.4, 4}, Case{0.4, std::nullopt},
                          Case{7.0, std::nullopt}, Case{std::nullopt, std::nullopt}}) {
        const std::optional<SleepAnswer> found = sleepAnswerFor(c.value);
        EXPECT_EQ(found ? std::optional(found->value) : std::nullopt, c.answer)
            << c.value.value_or(-1);
    }
}

TEST_F(SleepCheckinCardTest, TheScreenFormHeedsNoTapBeforeTodaysAnswerIsRead) {
    auto card = makeCard(false);
    card->start();
    EXPECT_TRUE(card->shown()) << "the question shows while loading";
    EXPECT_FALSE(card->answeredView());
    // Before the read ends the card can't know whether there is an earlier answer to pass as
    // previous, so this tap must not save.
    card->choose(3);
    EXPECT_TRUE(saves.empty());

    // A read that worked and found nothing: the outer optional is filled, the inner one empty.
    today.answer(std::optional<std::optional<HealthRecord>>(std::optional<HealthRecord>()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->phase() == Phase::Ask; }, 5000));
    card->choose(3);
    EXPECT_EQ(card->phase(), Phase::Saving);
    card->choose(4);
    ASSERT_EQ(saves.size(), 1u) << "taps while saving are ignored";
    EXPECT_EQ(saves[0].value, 3);
    EXPECT_EQ(saves[0].previous, std::nullopt);
    const QVariantList tiles = card->tiles();
    // Tile 1 is the tapped answer 3 and shows the work; tile 0, one of the others, is dimmed
    // meanwhile.
    EXPECT_TRUE(tiles[1].toMap()[u"busy"_s].toBool());
    EXPECT_TRUE(tiles[0].toMap()[u"dimmed"_s].toBool());

    finishSave(*card, answerRecord(8, 3));
    EXPECT_EQ(card->phase(), Phase::Answered);
    EXPECT_TRUE(card->answeredView());
    EXPECT_EQ(card->answer()[u"label"_s], kSleepAnswers()[1].label);
    EXPECT_EQ(clock.pendingCalls(), 0u) << "the screen form stays";
}

TEST_F(SleepCheckinCardTest, ChangingCreatesTheNewAnswerWithTheOldAsPrevious) {
    auto card = makeCard(false);
    loadWith(*card, answerRecord(5, 1));
    EXPECT_EQ(card->phase(), Phase::Answered);
    card->change();
    EXPECT_EQ(card->phase(), Phase::Ask);
    EXPECT_EQ(selected(*card), std::vector<int>{1}) << "today's answer marked while changing";

    card->choose(4);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].value, 4);
    EXPECT_EQ(saves[0].previous, 5);

    // A failed creation keeps the old answer and asks again, the tap marked.
    finishSave(*card, std::nullopt);
    EXPECT_EQ(card->phase(), Phase::Ask);
    EXPECT_TRUE(card->error());
    // The record stays the old one with id 5, but the mark moves from its tile 1 to the tapped 4,
    // so a retry is one tap on the marked tile.
    EXPECT_EQ(card->record()->id, 5);
    EXPECT_EQ(selected(*card), std::vector<int>{4});

    card->choose(4);
    ASSERT_EQ(saves.size(), 2u);
    // The retry still names 5 as previous, since the failed attempt created nothing to take its
    // place.
    EXPECT_EQ(saves[1].previous, 5);
    EXPECT_FALSE(card->error());
    finishSave(*card, answerRecord(9, 4));
    EXPECT_EQ(card->record()->id, 9);
    EXPECT_TRUE(card->answeredView());
}

// The value 7 has no answer in the table. The answered view falls back to the entry at index 1,
// but the question marks no tile, so that the fallback doesn't pass for a choice once made.
TEST_F(SleepCheckinCardTest, AnAnswerOutsideTheScaleShowsGoodAndMarksNoTile) {
    auto card = makeCard(false);
    loadWith(*card, answerRecord(5, 7));
    EXPECT_EQ(card->answer()[u"label"_s], kSleepAnswers()[1].label);
    card->change();
    EXPECT_TRUE(selected(*card).empty());
}

TEST_F(SleepCheckinCardTest, AFailedReadAsksOnTheScreen) {
    auto card = makeCard(false);
    card->start();
    // An empty outer optional makes the read throw. The screen form then asks as if there were no
    // answer, instead of staying in Loading.
    today.answer(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->phase() != Phase::Loading; }, 5000));
    EXPECT_EQ(card->phase(), Phase::Ask);
    EXPECT_TRUE(card->shown());
}

// Unlike the screen form, this one stays hidden after a failed read: it asks only when it is known
// that no answer exists.
TEST_F(SleepCheckinCardTest, TheTransientFormShowsOnlyWhileTheQuestionWaits) {
    struct Case {
        const char* name;
        bool fails;
        std::optional<HealthRecord> found;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"no answer yet", false, std::nullopt, true},
        {"already answered", false, answerRecord(5, 3), false},
        {"cannot be read", true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // A used gate already bears its name and wouldn't signal again, so each case needs a fresh
        // one before its card starts.
        today = {};
        auto card = makeCard(true);
        card->start();
        EXPECT_FALSE(card->shown()) << c.name << ": hidden while loading";
        if (c.fails)
            today.answer(std::nullopt);
        else
            today.answer(std::optional<std::optional<HealthRecord>>(c.found));
        ASSERT_TRUE(QTest::qWaitFor([&] { return card->phase() != Phase::Loading; }, 5000))
            << c.name;
        EXPECT_EQ(card->shown(), c.shown) << c.name;
    }
}

TEST_F(SleepCheckinCardTest, TheTransientFormGoesAway2200MsAfterTheAnswer) {
    auto card = makeCard(true);
    loadWith(*card, std::nullopt);
    card->choose(2);
    finishSave(*card, answerRecord(8, 2));
    EXPECT_TRUE(card->answeredView());
    EXPECT_TRUE(card->shown());
    // The clock stood still since the save ended, so 2199 ms is the last moment at which the card
    // must show, and one more reaches 2200.
    clock.advance(std::chrono::milliseconds(2199));
    EXPECT_TRUE(card->shown());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(card->phase(), Phase::Gone);
    EXPECT_FALSE(card->shown());
    card->change();
    EXPECT_EQ(card->phase(), Phase::Gone) << "gone is final";
}

TEST_F(SleepCheckinCardTest, ADisposedCardCancelsItsTimer) {
    auto card = makeCard(true);
    loadWith(*card, std::nullopt);
    card->choose(4);
    finishSave(*card, answerRecord(8, 4));
    // The one pending call is the timer that would take the card away. It must go with the card,
    // or it would later fire for an object that no longer exists.
    EXPECT_EQ(clock.pendingCalls(), 1u);
    card.reset();
    EXPECT_EQ(clock.pendingCalls(), 0u);
}
