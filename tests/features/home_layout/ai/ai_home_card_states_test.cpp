// The assistant's card states the home page keeps across layout reloads.
#include "features/home_layout/ai/ai_home_card_states.h"

#include "features/home_layout/ai/ai_learned_card_state.h"
#include "features/home_layout/ai/ai_links_card_state.h"
#include "features/home_layout/ai/ai_question_card_state.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

// The data must be a JSON object: as_object throws for a list or a bare value, which would end the
// test before the code it is meant for.
HomeWidget widget(const char* id, const char* data) {
    return {QString::fromLatin1(id), boost::json::parse(data).as_object()};
}

// The first link has id 4, so a card built or refilled from this text shows 4. That is how the
// tests tell it from a card that has moved on to 5.
const char* const kTwoLinks =
    R"({"links":[{"id":4,"entity":{"type":"symptom","title":"Genunchi umflat"}},
                 {"id":5,"entity":{"type":"symptom","title":"Tuse"}}]})";

// The casts check the concrete type behind the pointer that stateFor returns. The card is a child
// of the owner given to the constructor, so the owner deletes it and callers must not.
TEST(AiHomeCardStates, EachEntryGivesItsOwnCard) {
    QObject owner;
    AiHomeCardStates states(&owner);
    EXPECT_NE(qobject_cast<AiQuestionCardState*>(states.stateFor(
                  widget("ai_question", R"({"id":7,"kind":"still_have","options":["still"]})"))),
              nullptr);
    EXPECT_NE(qobject_cast<AiLinksCardState*>(states.stateFor(widget("ai_links", kTwoLinks))),
              nullptr);
    auto* learned = qobject_cast<AiLearnedCardState*>(
        states.stateFor(widget("ai_learned", R"({"percent":40})")));
    ASSERT_NE(learned, nullptr);
    EXPECT_EQ(learned->parent(), &owner);
}

// Unreadable data must end in a null pointer here. The same sort of mistake, an id sent as text,
// makes aiHomeBlock throw, so the exception may not get past stateFor and take the page with it.
TEST(AiHomeCardStates, NoCardForWhatDoesNotRead) {
    QObject owner;
    AiHomeCardStates states(&owner);
    struct Case {
        HomeWidget entry;
        const char* why;
    };
    const Case cases[] = {
        {{QStringLiteral("ai_links"), std::nullopt}, "absent data"},
        {widget("ai_links", R"({"links":[]})"), "no links"},
        {widget("ai_question", R"({"id":"seven"})"), "an id that is no number"},
        {widget("ai_question", R"({"id":7,"options":"still"})"), "options that are no list"},
        {widget("ai_learned", R"({"percent":"many"})"), "a percent that is no number"},
        {widget("insight", R"({"percent":40})"), "another card"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(states.stateFor(c.entry), nullptr) << c.why;
}

TEST(AiHomeCardStates, ARedrawKeepsTheCardAndANewAnswerReachesIt) {
    QObject owner;
    AiHomeCardStates states(&owner);
    auto* links = qobject_cast<AiLinksCardState*>(states.stateFor(widget("ai_links", kTwoLinks)));
    ASSERT_NE(links, nullptr);
    // A decision made on the card leaves the second link.
    links->reconfigure({AiLinkData::fromJson(boost::json::parse(R"({"id":5})").as_object())});
    // Asked again for the same answer: the card keeps what it was told since.
    EXPECT_EQ(states.stateFor(widget("ai_links", kTwoLinks)), links);
    // A result of 4 would mean that the unchanged entry had been applied again and had undone the
    // decision.
    EXPECT_EQ(links->linkId(), 5);
    // Different data for the links goes into the card that already exists: the pointer stays the
    // same while the shown link changes to 9.
    const QObject* again = states.stateFor(
        widget("ai_links", R"({"links":[{"id":9,"entity":{"type":"symptom","title":"Febră"}}]})"));
    EXPECT_EQ(again, links);
    EXPECT_EQ(links->linkId(), 9);

    // The learned card follows another rule: the same data gives the same object, but a changed
    // percentage gives a new one.
    QObject* learned = states.stateFor(widget("ai_learned", R"({"percent":40})"));
    EXPECT_EQ(states.stateFor(widget("ai_learned", R"({"percent":40})")), learned);
    EXPECT_NE(states.stateFor(widget("ai_learned", R"({"percent":60})")), learned);

    // A question keeps its card while its id stays 7, and id 8 gets a card of its own.
    QObject* question = states.stateFor(widget("ai_question", R"({"id":7,"options":["still"]})"));
    EXPECT_EQ(states.stateFor(widget("ai_question", R"({"id":7,"options":["still"]})")), question);
    EXPECT_NE(states.stateFor(widget("ai_question", R"({"id":8,"options":["still"]})")), question);
}

} // namespace
} // namespace zivazivu::testing
