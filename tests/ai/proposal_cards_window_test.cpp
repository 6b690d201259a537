// The cards under one answer in a real window: deciding one card leaves its
// siblings as they were, with what was typed into them, a card made anew
// shows what was typed before, and the memory card's questions stay in view
// above their answers.
#include "ai/chat/chat_message.h"
#include "ai/chat/chat_session_store.h"
#include "ai/chat/chat_views.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// The %1 takes the first proposal's status as a JSON value; the other two carry no status at all.
// The third asks two questions.
const char* kAnswer = R"({
    "role":"assistant","text":"Notez tusea și tensiunea.","created_at":"2026-12-14T08:00:00Z",
    "proposals":[
      {"id":1,"kind":"measurement","title":"Tensiune","status":%1,"payload":{"bp_sys":130,"bp_dia":85}},
      {"id":2,"kind":"symptom","title":"Tuse","payload":{"severity":4,"condition_name":"Astm","condition_id":4}},
      {"id":3,"kind":"memory_fact","title":"Alergie","payload":{"text":"Alergic la polen",
        "questions":[{"id":"since","question":"De când?"},{"id":"reaction","question":"Ce reacție ai?"}]}}]})";

// firstStatus goes into the JSON as it stands, so callers pass its quotes too, as in
// R"("accepted")". Two views made here differ only in that status.
QVariantMap answerView(const char* firstStatus) {
    const QByteArray json = QString::fromUtf8(kAnswer).arg(QString::fromUtf8(firstStatus)).toUtf8();
    const ChatMessage message =
        ChatMessage::fromJson(boost::json::parse(json.toStdString()).as_object());
    return messageView(message, false, *T(), appLocaleTag());
}

class ProposalCardsWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
    // The store is a single instance that outlives each test, so it is emptied before each one;
    // otherwise what one test typed could reach the next.
    void SetUp() override { ChatSessionStore::instance().clearForNewConversation(); }

    // A fatal assertion only returns from this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void open() {
        ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Ai\n"
                                           "MessageBubble { maxWidth: 560 }",
                                           QSize(600, 700),
                                           {{u"view"_s, answerView(R"("proposed")")}}));
        scene.settle();
    }

    // Sends the text one char at a time to the window, which passes keys to the item with active
    // focus. It suits ASCII only: a UTF-8 letter of two bytes would arrive as two keys.
    void type(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&scene.view(), *c);
    }

    QQuickItem* item(QQuickItem* under, const char* name) {
        return findSceneItem(under, QString::fromUtf8(name));
    }

    SceneWindow scene;
};

TEST_F(ProposalCardsWindow, DecidingACardKeepsItsSiblingsAndWhatWasTypedIntoThem) {
    ASSERT_NO_FATAL_FAILURE(open());
    // A QPointer turns null when its item is destroyed, so the check after the update can tell a
    // surviving card from one that was rebuilt.
    QPointer<QQuickItem> symptom = item(scene.root(), "proposal-2");
    QPointer<QQuickItem> memory = item(scene.root(), "proposal-3");
    ASSERT_TRUE(symptom && memory);
    symptom->setProperty("linkCondition", false);
    QQuickItem* since = item(memory, "answer");
    ASSERT_TRUE(since);
    since->forceActiveFocus();
    type("din 2019");

    // Only the first card's status differs from the view opened above, so cards 2 and 3 have no
    // reason to change.
    scene.root()->setProperty("view", answerView(R"("accepted")"));
    scene.settle();

    EXPECT_EQ(item(scene.root(), "proposal-2"), symptom.data()) << "the same card";
    ASSERT_TRUE(symptom && memory);
    EXPECT_FALSE(symptom->property("linkCondition").toBool()) << "its link toggle stays off";
    EXPECT_EQ(item(memory, "answer")->property("text").toString(), u"din 2019"_s);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ProposalCardsWindow, ACardMadeAnewShowsWhatWasTypedIntoIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    QQuickItem* symptom = item(scene.root(), "proposal-2");
    QQuickItem* since = item(scene.root(), "answer");
    ASSERT_TRUE(symptom && since);
    symptom->setProperty("linkCondition", false);
    since->forceActiveFocus();
    type("din 2019");

    // As the chat's list does with a message scrolled far out of view.
    scene.close();
    // SetUp does not run again between the two openings, so the store is not cleared while the
    // window's items are made anew. The old pointers must not be used after the close and are
    // looked up afresh.
    ASSERT_NO_FATAL_FAILURE(open());
    symptom = item(scene.root(), "proposal-2");
    since = item(scene.root(), "answer");
    ASSERT_TRUE(symptom && since);
    EXPECT_FALSE(symptom->property("linkCondition").toBool());
    EXPECT_EQ(since->property("text").toString(), u"din 2019"_s);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ProposalCardsWindow, AMemoryQuestionStaysInViewAboveItsAnswer) {
    ASSERT_NO_FATAL_FAILURE(open());
    QQuickItem* memory = item(scene.root(), "proposal-3");
    ASSERT_TRUE(memory);
    QQuickItem* since = item(memory, "answer");
    ASSERT_TRUE(since);
    QQuickItem* label = item(since, "questionLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), u"De când?"_s);
    since->forceActiveFocus();
    type("ieri");
    scene.settle();
    EXPECT_TRUE(label->isVisible());
    // The label's lower edge has to lie within the field's top padding, so it cannot overlap the
    // typed text.
    EXPECT_LE(label->y() + label->height(), since->property("topPadding").toReal())
        << "the question floats above the typed answer";
}

} // namespace
