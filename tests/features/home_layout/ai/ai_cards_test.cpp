/*
 * These tests run the assistant's home cards from JSON to what the user reads, without opening a
 * window. Parsed data first goes through the free functions that choose texts, counters and the
 * shown fact, then through aiHomeBlock, which picks a card's content by widget id. The last tests
 * drive the question and links card states, whose handlers stand in for the server as coroutines.
 * Where a request must stay pending, HeldServer keeps it waiting until the test advances its
 * manual clock, so the busy time between a tap and its answer can be checked.
 */
#include "features/home_layout/ai/ai_card_rules.h"
#include "features/home_layout/ai/ai_card_texts.h"
#include "features/home_layout/ai/ai_home_block.h"
#include "features/home_layout/ai/ai_links_card_state.h"
#include "features/home_layout/ai/ai_question_card_state.h"
#include "l10n/t.h"
#include "models/read_failure.h"
#include "state/app_notice.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QSignalSpy>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zivazivu::testing {
namespace {

boost::json::object parsed(const char* json) {
    return boost::json::parse(json).as_object();
}

// Goes through fromJson, so each test also depends on the defaults that parsing gives to absent
// fields such as params or options.
AiQuestionData question(const char* json) {
    return AiQuestionData::fromJson(parsed(json));
}

// Two codes, gone and resolved, share one label. Matching is case-sensitive: yes is translated,
// while Yes passes through as it came, like the unknown maybe and the empty code.
TEST(AiCardTexts, OptionCodesReadAsTheirLabelsOrAsThemselves) {
    const auto t = T();
    const struct {
        const char* code;
        QString label;
    } cases[] = {
        {"still", t->aiOptStill()},
        {"gone", t->aiOptGone()},
        {"resolved", t->aiOptGone()},
        {"better", t->aiOptBetter()},
        {"same", t->aiOptSame()},
        {"worse", t->aiOptWorse()},
        {"yes", t->imYes()},
        {"little", t->aiOptLittle()},
        {"no", t->aiOptNo()},
        {"Yes", QStringLiteral("Yes")},
        {"maybe", QStringLiteral("maybe")},
        {"", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(optionText(*t, QString::fromUtf8(c.code)), c.label);
    }
}

// A last_date that does not parse is shown as it came instead of being dropped. The mood kind
// takes its wording from the how-now texts, and a med_helps question without params still gets its
// sentence, with both names empty.
TEST(AiCardTexts, QuestionsByKind) {
    const auto t = T();
    const struct {
        const char* json;
        QString title;
        QString context;
    } cases[] = {
        {R"({"id":1,"kind":"still_have","params":{"name":"Migrenă","last_date":"not a date"}})",
         t->aiQStillHave(QStringLiteral("Migrenă")),
         t->aiQStillHaveCtx(QStringLiteral("not a date"))},
        {R"({"id":1,"kind":"med_helps","params":{"medication":"Sumatriptan","symptom":"Migrenă"}})",
         t->aiQMedHelps(QStringLiteral("Sumatriptan"), QStringLiteral("Migrenă")),
         t->aiQMedHelpsCtx(QStringLiteral("Sumatriptan"), QStringLiteral("Migrenă"))},
        {R"({"id":1,"kind":"mood","params":{"name":"Greață"}})",
         t->aiQHowNow(QStringLiteral("Greață")), t->aiQHowNowCtx()},
        {R"({"id":1,"kind":"med_helps"})", t->aiQMedHelps(QString(), QString()),
         t->aiQMedHelpsCtx(QString(), QString())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(questionText(*t, question(c.json)), c.title);
        EXPECT_EQ(questionContext(*t, question(c.json)), c.context);
    }
}

// The exact wording depends on the language, so the test asks for just two things: the raw ISO
// date is gone, and the day number 13 is still there.
TEST(AiCardTexts, TheLastDateShowsAsMonthAndDay) {
    const QString context = questionContext(
        *T(),
        question(R"({"id":1,"kind":"still_have","params":{"last_date":"2026-12-13T17:20:00"}})"));
    EXPECT_FALSE(context.contains(u"2026-12-13"));
    EXPECT_TRUE(context.contains(u"13"));
}

// For med_effect, an answer that is neither yes nor little, here maybe, reads as the sentence for
// no. A trend has no sentence of its own: it shows the title from its params, or an empty string
// when there is none.
TEST(AiCardTexts, FactsByKindAndAnswer) {
    const auto t = T();
    const QString med = QStringLiteral("Sumatriptan");
    const QString sym = QStringLiteral("Migrenă");
    const struct {
        const char* json;
        QString sentence;
    } cases[] = {
        {R"({"kind":"med_effect","params":{"medication":"Sumatriptan","symptom":"Migrenă","answer":"yes"}})",
         t->aiFactMedYes(med, sym)},
        {R"({"kind":"med_effect","params":{"medication":"Sumatriptan","symptom":"Migrenă","answer":"little"}})",
         t->aiFactMedLittle(med, sym)},
        {R"({"kind":"med_effect","params":{"medication":"Sumatriptan","symptom":"Migrenă","answer":"maybe"}})",
         t->aiFactMedNo(med, sym)},
        {R"({"kind":"symptom_gone","params":{"name":"Migrenă"}})", t->aiFactGone(sym)},
        {R"({"kind":"linked","params":{"item":"Sumatriptan","condition":"Migrenă"}})",
         t->aiFactLinked(med, sym)},
        {R"({"kind":"trend","params":{"title":"Dormi mai bine"}})",
         QStringLiteral("Dormi mai bine")},
        {R"({"kind":"trend"})", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(factText(*t, AiFact::fromJson(parsed(c.json))), c.sentence);
    }
}

// A med_helps answer opens with the learned wording and a still_have answer with the plain one.
// The answer goes through the same labels as the options, so little is translated while the
// unknown maybe appears as the raw code.
TEST(AiCardTexts, AnAnsweredQuestionSaysWhatWasNoted) {
    const auto t = T();
    EXPECT_EQ(answeredText(*t, question(R"({"id":1,"kind":"med_helps","answer":"little"})")),
              t->aiNotedLearned() + u' ' + t->aiOptLittle() + QStringLiteral(". ") +
                  t->aiTomorrow());
    EXPECT_EQ(answeredText(*t, question(R"({"id":1,"kind":"still_have","answer":"maybe"})")),
              t->aiNoted() + QStringLiteral(" maybe. ") + t->aiTomorrow());
}

// The counter reads decided + 1 over decided + remaining: one decided and two left gives 2/3. It
// is absent when nothing is left, and also when there was a single link from the start, as in 0
// decided and 1 left, since 1/1 would tell nothing.
TEST(AiCardRules, TheLinksCounter) {
    const struct {
        int decided;
        int remaining;
        std::optional<QString> counter;
    } cases[] = {
        {0, 1, std::nullopt},          {0, 3, QStringLiteral("1/3")}, {1, 2, QStringLiteral("2/3")},
        {1, 1, QStringLiteral("2/2")}, {2, 0, std::nullopt},          {0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.decided << " decided, " << c.remaining << " left");
        EXPECT_EQ(linksCounter(c.decided, c.remaining), c.counter);
    }
}

// With no facts, the percentage takes the first line, a hint takes the second and there is no
// third. Once there are facts, their total moves to the first line, the week's count to the
// second, and the percentage drops to the third.
TEST(AiCardRules, LearnedLinesAtNoFactsAndAtFive) {
    const auto t = T();
    const LearnedLines none =
        learnedLines(*t, AiLearnedData::fromJson(parsed(R"({"percent":40})")));
    EXPECT_EQ(none.first, t->aiWeekPercent(40));
    EXPECT_EQ(none.second, t->aiLearnedHint());
    // This flag is how the caller tells a hint from a real count, as both arrive in the same
    // field.
    EXPECT_TRUE(none.secondIsHint);
    EXPECT_FALSE(none.third);
    const LearnedLines five = learnedLines(
        *t, AiLearnedData::fromJson(parsed(R"({"percent":40,"total":5,"this_week":2})")));
    EXPECT_EQ(five.first, t->aiThingsAboutYou(5));
    EXPECT_EQ(five.second, t->aiThisWeek(2));
    EXPECT_FALSE(five.secondIsHint);
    EXPECT_EQ(five.third, t->aiWeekPercent(40));
}

// The first fact marked new wins even when it is not first in the list: b is chosen over a before
// it and c after it. Without a mark the first fact is used, and an empty list gives a null pointer
// that callers must check.
TEST(AiCardRules, TheNewFactIsShownElseTheFirst) {
    const AiLearnedData marked = AiLearnedData::fromJson(
        parsed(R"({"facts":[{"kind":"a"},{"kind":"b","new":true},{"kind":"c","new":true}]})"));
    EXPECT_EQ(shownFact(marked)->kind, u"b");
    const AiLearnedData unmarked =
        AiLearnedData::fromJson(parsed(R"({"facts":[{"kind":"a"},{"kind":"b"}]})"));
    EXPECT_EQ(shownFact(unmarked)->kind, u"a");
    EXPECT_FALSE(shownFact(unmarked)->isNew);
    EXPECT_EQ(shownFact(AiLearnedData{}), nullptr);
}

// Values above 1 are capped at a full ring, so 1.7 becomes 1.0, and values in between pass
// unchanged. Zero and negative values give a result that tests false, not a sweep of some small
// length.
TEST(AiCardRules, TheRingSweep) {
    EXPECT_EQ(ringSweep(1.7), 1.0);
    EXPECT_EQ(ringSweep(0.57), 0.57);
    EXPECT_FALSE(ringSweep(0));
    EXPECT_FALSE(ringSweep(-0.2));
}

// Absent data, an empty list and a missing list all give no block for a links card, and so does an
// id that is not one of the assistant's. The learned card differs: an empty object is enough for
// it.
TEST(AiHomeBlock, ChoosesTheCardByIdAndShowsNothingWithoutData) {
    EXPECT_FALSE(aiHomeBlock({QStringLiteral("ai_question"), std::nullopt}));
    EXPECT_FALSE(aiHomeBlock({QStringLiteral("ai_links"), parsed(R"({"links":[]})")}));
    EXPECT_FALSE(aiHomeBlock({QStringLiteral("ai_links"), parsed("{}")}));
    EXPECT_FALSE(aiHomeBlock({QStringLiteral("streak"), parsed(R"({"id":1})")}));
    const auto asked = aiHomeBlock({QStringLiteral("ai_question"), parsed(R"({"id":12})")});
    ASSERT_TRUE(asked);
    // The key carries the question's id, so question 12 and another question have different keys.
    EXPECT_EQ(asked->key, u"aiq-12");
    EXPECT_TRUE(std::holds_alternative<AiQuestionData>(asked->content));
    const auto links = aiHomeBlock({QStringLiteral("ai_links"), parsed(R"({"links":[{"id":1}]})")});
    ASSERT_TRUE(links);
    EXPECT_EQ(std::get<std::vector<AiLinkData>>(links->content).size(), 1u);
    EXPECT_TRUE(std::holds_alternative<AiLearnedData>(
        aiHomeBlock({QStringLiteral("ai_learned"), parsed("{}")})->content));
    // A wrongly typed field is not treated like missing data: an id sent as text throws, and the
    // caller has to catch it.
    EXPECT_THROW(aiHomeBlock({QStringLiteral("ai_question"), parsed(R"({"id":"12"})")}),
                 TypeFailure);
}

// Answers and decisions that end when the test moves the clock on.
struct HeldServer {
    // Coroutines sleeping on this clock stay suspended until advance is called. The tests declare
    // the server before the card, so the server is destroyed after it.
    ManualClock clock;
    bool fails = false;

    // The option is taken by value because the coroutine uses it after its suspension, when a
    // reference to the caller's string could already be dangling.
    QCoro::Task<AiQuestionData> answer(QString option) {
        co_await clock.sleep(std::chrono::seconds(1));
        // The flag is read after the sleep, so what counts is its value when the clock moves on,
        // not when the request was made.
        if (fails)
            throw std::runtime_error("offline");
        // The built string is a temporary that lives until the end of this statement, long enough
        // for the JSON to be parsed from its c_str.
        co_return question(("{\"id\":7,\"answer\":\"" + option.toStdString() + "\"}").c_str());
    }
};

// The first answer is held by the clock, so the second tap arrives while the card is busy. It must
// be dropped without a request: sent stays at 1, and the answer shown in the end is gone, not
// still.
TEST(AiQuestionCardState, AnAnswerTurnsTheCardAndATapMeanwhileDoesNothing) {
    HeldServer server;
    int sent = 0;
    AiQuestionCardState card(question(R"({"id":7,"kind":"still_have","options":["still","gone"]})"),
                             [&](QString option) {
                                 ++sent;
                                 return server.answer(std::move(option));
                             });
    card.answer(QStringLiteral("gone"));
    EXPECT_TRUE(card.busy());
    card.answer(QStringLiteral("still"));
    EXPECT_EQ(sent, 1);
    // The held answer completes inside this call, so the card can be checked on the next line
    // without running an event loop.
    server.clock.advance(std::chrono::seconds(1));
    EXPECT_FALSE(card.busy());
    EXPECT_TRUE(card.answered());
    EXPECT_EQ(card.question().answer, u"gone");
}

// The exception from the handler ends in the card, which clears its busy state, leaves the
// question unanswered and raises one notice. An unanswered card is what lets the user try again.
TEST(AiQuestionCardState, AFailedAnswerSaysSoAndLeavesTheQuestionOpen) {
    HeldServer server;
    server.fails = true;
    AiQuestionCardState card(question(R"({"id":7,"options":["better"]})"),
                             [&](QString option) { return server.answer(std::move(option)); });
    // The notice is raised through one shared object, so the spy has to be listening before the
    // answer fails.
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    card.answer(QStringLiteral("better"));
    server.clock.advance(std::chrono::seconds(1));
    EXPECT_FALSE(card.busy());
    EXPECT_FALSE(card.answered());
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.first().first().toString(), T()->aiFailed());
}

// The card decides by question id. The same id 7 arriving again without an answer does not wipe
// the answer already shown, while id 8 replaces the question and opens the card again.
TEST(AiQuestionCardState, ARebuildWithTheSameQuestionKeepsTheAnswerShown) {
    HeldServer server;
    AiQuestionCardState card(question(R"({"id":7})"),
                             [&](QString option) { return server.answer(std::move(option)); });
    card.answer(QStringLiteral("same"));
    server.clock.advance(std::chrono::seconds(1));
    card.reconfigure(question(R"({"id":7})"));
    EXPECT_TRUE(card.answered());
    card.reconfigure(question(R"({"id":8})"));
    EXPECT_FALSE(card.answered());
    EXPECT_EQ(card.question().id, 8);
}

// Gives links with ids from 1 to count and nothing else set, so the card falls back to its default
// texts, such as the rule reason checked below.
std::vector<AiLinkData> linksOf(int count) {
    std::vector<AiLinkData> links;
    for (int i = 1; i <= count; ++i)
        links.push_back(
            AiLinkData::fromJson(parsed(("{\"id\":" + std::to_string(i) + "}").c_str())));
    return links;
}

// Each decision returns the links still waiting, and the counter's total stays at 3 because
// decided and remaining add up to it: 1 + 2 after the first, then 2 + 1.
TEST(AiLinksCardState, CountsDownToLinksChecked) {
    std::vector<std::pair<qint64, bool>> decisions;
    AiLinksCardState card(
        linksOf(3),
        [&](const AiLinkData& link, bool accept) -> QCoro::Task<std::vector<AiLinkData>> {
            decisions.emplace_back(link.id, accept);
            std::vector<AiLinkData> rest = linksOf(3);
            // Drops as many links from the front as decisions were made. After the first decision
            // links 2 and 3 are left, and after the third the list is empty, which is what turns
            // the card to done.
            rest.erase(rest.begin(), rest.begin() + static_cast<long>(decisions.size()));
            co_return rest;
        });
    EXPECT_EQ(card.counter(), u"1/3");
    EXPECT_EQ(card.reason(), T()->aiRuleReason());
    card.decide(true);
    EXPECT_EQ(card.counter(), u"2/3");
    card.decide(false);
    EXPECT_EQ(card.counter(), u"3/3");
    card.decide(false);
    EXPECT_TRUE(card.done());
    EXPECT_EQ(card.title(), T()->aiTitleLinksDone());
    EXPECT_EQ(card.counter(), QString());
    // With no link left to decide on, this call must not reach the handler. The list below would
    // otherwise hold a fourth entry.
    card.decide(true);
    EXPECT_EQ(decisions, (std::vector<std::pair<qint64, bool>>{{1, true}, {2, false}, {3, false}}));
}

// The failed link stays first and the counter stays at 1/2, so a failure is not counted as a
// decision and the same link can be decided again.
TEST(AiLinksCardState, AFailedDecisionKeepsTheLinks) {
    AiLinksCardState card(linksOf(2),
                          [](const AiLinkData&, bool) -> QCoro::Task<std::vector<AiLinkData>> {
                              throw std::runtime_error("offline");
                              // Never reached, but needed: it makes the lambda a coroutine.
                              // Without it the exception would be thrown by the call itself
                              // instead of being delivered when the task is awaited.
                              co_return {};
                          });
    card.decide(true);
    EXPECT_FALSE(card.busy());
    EXPECT_EQ(card.linkId(), 1);
    EXPECT_EQ(card.counter(), u"1/2");
}

} // namespace
} // namespace zivazivu::testing
