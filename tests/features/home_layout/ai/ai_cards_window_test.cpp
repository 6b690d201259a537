// The assistant's three home cards in a real window, light, dark and right
// to left, with screenshots to look at.
#include "features/home_layout/ai/ai_learned_card_state.h"
#include "features/home_layout/ai/ai_links_card_state.h"
#include "features/home_layout/ai/ai_question_card_state.h"
#include "l10n/current_locale.h"
#include "qml_plugins.h"
#include "support/memory_preferences_store.h"
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ManualAnimationDriver;

namespace {

// The three required properties have no defaults, so each name must appear in the map that open()
// passes. Leaving one out makes the creation of the root fail.
const QByteArray kCards = zivazivu::testing::mirroredScene({"Zivazivu.Features.HomeLayout.Ai"}, R"(
    required property AiQuestionCardState question
    required property AiLinksCardState links
    required property AiLearnedCardState learned
    Column {
        x: 24; y: 24; width: 400; spacing: 16
        AiQuestionCard { width: parent.width; card: question }
        AiLinksCard { width: parent.width; card: links }
        AiLearnedCard { width: parent.width; card: learned }
    })");

boost::json::object parsed(const char* json) {
    return boost::json::parse(json).as_object();
}

class AiCardsWindow : public ::testing::Test {
protected:
    // Runs before the first fixture object is built. The card states are members, initialised even
    // before the fixture's constructor body, so setting the language there would come too late for
    // them.
    static void SetUpTestSuite() {
        ManualAnimationDriver::useBasicRenderLoop();
        // Before the cards' states read their texts.
        CurrentLocale::set(QLocale(u"en"_s));
    }

    AiCardsWindow() { zivazivu::testing::MemoryPreferencesStore::installFresh(); }

    // Can be called more than once in a test: the scene is loaded anew while the card states keep
    // what happened to them. A fatal failure in here just returns from this function, so callers
    // wrap the call to stop as well.
    void open(bool rtl) {
        ASSERT_NO_FATAL_FAILURE(scene.open(kCards, {448, 660},
                                           {{u"question"_s, QVariant::fromValue(&question)},
                                            {u"links"_s, QVariant::fromValue(&links)},
                                            {u"learned"_s, QVariant::fromValue(&learned)},
                                            {u"rtl"_s, rtl}}));
        scene.settle();
    }

    // The name picks the reference picture in the folder below, so a renamed shot needs its
    // picture renamed too.
    void shoot(const char* name) {
        scene.shootAndCompare(QString::fromLatin1(name),
                              u"tests/features/home_layout/ai/reference"_s);
    }

    // The handler finishes without suspending, so the answer is in the card as soon as answer()
    // returns. Its reply repeats id and kind and adds the chosen option.
    AiQuestionCardState question{
        AiQuestionData::fromJson(parsed(R"({"id":7,"kind":"still_have",
            "params":{"name":"Durere de cap","last_date":"2026-12-13T17:20:00"},
            "options":["still","gone"]})")),
        [](QString option) -> QCoro::Task<AiQuestionData> {
            co_return AiQuestionData::fromJson(
                parsed(("{\"id\":7,\"kind\":\"still_have\",\"params\":{\"name\":\"Durere de "
                        "cap\"},\"answer\":\"" +
                        option.toStdString() + "\"}")
                           .c_str()));
        }};
    // The server's list: a decided link leaves it.
    std::vector<AiLinkData> waiting = AiLinkData::listFrom(parsed(R"({"links":[
            {"id":1,"entity":{"type":"symptom","title":"Genunchi umflat"},
             "condition":{"name":"Fizioterapie genunchi","kind":"treatment"},
             "reason":"„genunchi” apare și în „Fizioterapie genunchi”."},
            {"id":2,"entity":{"type":"symptom","title":"Migrenă"},
             "condition":{"name":"Migrenă","kind":"illness"}},
            {"id":3,"entity":{"type":"document","title":"Scrisoare medicală de externare"},
             "condition":{"name":"Pneumonie","kind":"illness"}}]})"));
    // Must stay below the waiting list, because members are initialised in the order they are
    // declared and this one reads that list. The handler also shortens the list through this, so
    // the two have to live equally long.
    AiLinksCardState links{
        waiting, [this](const AiLinkData& link, bool) -> QCoro::Task<std::vector<AiLinkData>> {
            std::erase_if(waiting, [&](const AiLinkData& l) { return l.id == link.id; });
            co_return waiting;
        }};
    // The first fact is marked new and is the one to be drawn. With a total of 4, the card shows
    // the count, the week's 2 and then the 57 percent.
    AiLearnedCardState learned{AiLearnedData::fromJson(parsed(R"({"percent":57,"total":4,
            "this_week":2,"facts":[{"kind":"med_effect","params":{"medication":"Levotiroxină",
            "symptom":"Oboseală","answer":"little"},"new":true},
            {"kind":"symptom_gone","params":{"name":"Genunchi umflat"}}]})"))};
    // Declared last so that it is destroyed first: the window and its bindings go while the card
    // states they read still exist.
    zivazivu::testing::SceneWindow scene;
};

// Dark mode is switched on the open scene, but the direction goes in as an initial property, so
// the scene is opened again for it. Dark is turned off first to take the mirrored picture in light
// colours.
TEST_F(AiCardsWindow, LightDarkAndRightToLeft) {
    ASSERT_NO_FATAL_FAILURE(open(false));
    shoot("ai_cards_light");
    scene.setDark(true);
    shoot("ai_cards_dark");
    scene.setDark(false);
    ASSERT_NO_FATAL_FAILURE(open(true));
    shoot("ai_cards_rtl");
    EXPECT_EQ(scene.warnings(), "");
}

// Neither handler waits on anything, so both states have changed before settle, which is there for
// the drawing. One of three links is decided, hence 2/3.
TEST_F(AiCardsWindow, AnAnswerAndALinkDecisionRedrawTheCards) {
    ASSERT_NO_FATAL_FAILURE(open(false));
    question.answer(u"gone"_s);
    links.decide(true);
    scene.settle();
    EXPECT_TRUE(question.answered());
    EXPECT_EQ(links.counter(), u"2/3"_s);
    shoot("ai_cards_after");
    EXPECT_EQ(scene.warnings(), "");
}

// When the home's entry changes, a card's state goes a moment before the
// card: it reads nothing from the state that is gone.
TEST_F(AiCardsWindow, ACardWhoseStateWentWarnsOfNothing) {
    ASSERT_NO_FATAL_FAILURE(open(false));
    // The null is wrapped with its pointer type, so it fits the typed property. A plain null value
    // would test the conversion as well.
    scene.root()->setProperty("learned", QVariant::fromValue<AiLearnedCardState*>(nullptr));
    scene.settle();
    EXPECT_EQ(scene.warnings(), "");
}

// The links card's buttons at the width of the home's side column, in German.
TEST_F(AiCardsWindow, ALongLabelFitsItsButtonOnOneLine) {
    // Set before the scene opens, so the card's texts are created in German from the start.
    CurrentLocale::set(QLocale(u"de"_s));
    ASSERT_NO_FATAL_FAILURE(open(false));
    const std::vector<QQuickItem*> cards =
        zivazivu::testing::shownSceneItemsOf(scene.view().contentItem(), "AiLinksCard");
    ASSERT_EQ(cards.size(), 1U);
    QQuickItem* card = cards.front();
    // Narrower than the 400 the column gives the cards, which leaves the buttons less room than in
    // the screenshots.
    card->setWidth(380);
    scene.settle();
    int labels = 0;
    for (QQuickItem* text : zivazivu::testing::shownSceneItemsOf(card, "QQuickText")) {
        // Matches the whole label, so a changed translation would match nothing. The count after
        // the loop then fails instead of letting the test pass without having checked a button.
        if (text->property("text").toString() != u"Hat nichts damit zu tun"_s)
            continue;
        ++labels;
        // Both checks are needed: a label cut off with dots still has one line, and a wrapped
        // label is not truncated.
        EXPECT_FALSE(text->property("truncated").toBool());
        EXPECT_EQ(text->property("lineCount").toInt(), 1);
    }
    // Exactly one button may carry this label. Zero would mean that the two checks above never
    // ran.
    EXPECT_EQ(labels, 1);
    // The language is global and the suite sets English just once, so later tests of this suite
    // rely on it being put back here.
    CurrentLocale::set(QLocale(u"en"_s));
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
