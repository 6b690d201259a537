// The managers' ledger editors in a real window against the scripted app
// server: each opening starts empty, and a publish is sent once.
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "support/colour_contrast.h"
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace zivazivu::testing;

namespace {

// Opens the panel against scripted replies. The two empty lists are set before a scene exists,
// since the panel asks for both when it opens; the tests wait for these two requests before they
// click.
class AdminEditorsWindow : public AppServerTest {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    AdminEditorsWindow() {
        server.setReply("GET", u"/transparency/organizations"_s, jsonReply(200, "[]"));
        server.setReply("GET", u"/transparency/cost-categories"_s, jsonReply(200, "[]"));
    }

    // Finds only items on show and gives null otherwise, so the same call serves to fetch an item
    // and to check that an editor is closed.
    QQuickItem* shown(const char* name) {
        return findSceneItem(scene.view(), QString::fromLatin1(name), SceneSearch::shownOnly);
    }
    // `item` must not be null. The pause afterwards lets an editor open or close before the next
    // check.
    void click(QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, centre.toPoint());
        scene.settle(300ms);
    }
    // Counts the publishes that reached the server, whether or not they have been answered.
    std::size_t published() const {
        return server.requestsTo("POST", u"/transparency/admin/entries"_s).size();
    }

    SceneWindow scene;
};

TEST_F(AdminEditorsWindow, AReopenedLedgerRowIsEmptyAndAPublishIsSentOnce) {
    FakeReply slow = jsonReply(200, "{}");
    // Longer than the 300 ms that `click()` waits, so the second click on publish falls while the
    // first write is still running.
    slow.delayBeforeHeaders = 600ms;
    server.setReply("POST", u"/transparency/admin/entries"_s, slow);
    // An assertion that fails inside `open()` ends only that function; the macro stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Features.Impact\n"
                                       "Item { AdminPanel { x: 20; y: 20; width: 440 } }",
                                       QSize(520, 760)));
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(shown("adminRow0"));
    EXPECT_FALSE(shown("adminAmount")) << "no editor before it is asked for";
    click(shown("adminRow0"));
    QQuickItem* amount = shown("adminAmount");
    ASSERT_TRUE(amount);
    // The amount is typed with a decimal comma and must be accepted as valid, or nothing would be
    // sent.
    amount->setProperty("text", u"42,50"_s);
    click(shown("adminPublish"));
    click(shown("adminPublish"));
    // While its write runs the editor stays, whatever the keyboard says.
    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    EXPECT_TRUE(shown("adminAmount"));
    // The editor closes by itself once the delayed reply is in. Only then is the count final: two
    // clicks, one request.
    ASSERT_TRUE(scene.settleUntil([&] { return shown("adminAmount") == nullptr; }));
    EXPECT_EQ(published(), 1u);

    click(shown("adminRow0"));
    amount = shown("adminAmount");
    ASSERT_TRUE(amount);
    // The reopened editor must not hold the 42,50 of the entry just sent, which could otherwise be
    // published again.
    EXPECT_EQ(amount->property("text").toString(), QString());
    // Publishing without an amount sends nothing. The second of waiting gives a wrong request time
    // to arrive, and the count stays at the one from before.
    click(shown("adminPublish"));
    scene.settle(1s);
    EXPECT_EQ(published(), 1u);
    EXPECT_EQ(scene.warnings(), "");
}

// The pickers name what they choose above the choice, and the organisation's
// public texts take two lines, a longer text scrolling within them.
TEST_F(AdminEditorsWindow, ThePickersShowTheirLabelsAndThePublicTextsTwoLines) {
    ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Features.Impact\n"
                                       "Item { AdminPanel { x: 20; y: 20; width: 440 } }",
                                       QSize(520, 760)));
    ASSERT_TRUE(server.waitForRequests(2));
    click(shown("adminRow0"));
    ASSERT_TRUE(shown("adminKind"));
    EXPECT_TRUE(showsSceneText(shown("adminKind"), zivazivu::T()->ipTip()));
    // The panel starts at 20, 20, so this point lies outside it, and a click there dismisses the
    // editor.
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(scene.settleUntil([&] { return shown("adminKind") == nullptr; }));

    click(shown("adminRow1"));
    QQuickItem* category = shown("adminCategory");
    ASSERT_TRUE(category);
    EXPECT_TRUE(showsSceneText(category, zivazivu::T()->recAllergyCategory()));
    QQuickItem* text = shown("adminPublicText");
    ASSERT_TRUE(text);
    // Taken while the field is still empty: the two lines are its fixed height, not a result of
    // its content.
    const qreal twoLines = text->height();
    // The category's box is one line high and serves as the measure, so the check does not depend
    // on the font's size.
    QQuickItem* box = shownSceneItemsOf(category, "KitComboBox").front();
    EXPECT_GT(twoLines, box->height() + 10) << "taller than one line";
    // Four lines are twice what fits. The height must stay the same, with the rest reached by
    // scrolling.
    text->setProperty("text", u"Prima linie\na doua\na treia\na patra"_s);
    scene.settle(300ms);
    EXPECT_EQ(text->height(), twoLines);
    EXPECT_EQ(scene.warnings(), "");
}

// In the dark theme the panel's rows stand on the dark card, not on the
// style's light base, and the chosen amount's label reads on its fill.
TEST_F(AdminEditorsWindow, InTheDarkTheRowsAndTheChosenAmountReadOnTheirFills) {
    ASSERT_NO_FATAL_FAILURE(
        scene.open("import QtQuick\nimport Zivazivu.Features.Impact\nimport Zivazivu.Theme\n"
                   "Rectangle { color: MTokens.surface; property QtObject donation: sheet\n"
                   "  AdminPanel { x: 20; y: 20; width: 440 }\n"
                   "  DonationSheet { id: sheet } }",
                   QSize(520, 760)));
    scene.setDark(true);
    ASSERT_TRUE(server.waitForRequests(2));
    // The sheet is handed out through a property of the root, as it is not one of the panel's
    // items.
    QObject* donation = scene.root()->property("donation").value<QObject*>();
    ASSERT_TRUE(donation);
    // An untyped parameter of a QML function is a QVariant, so the argument must be passed as one
    // for the call to match. The empty value opens the sheet without a choice made beforehand.
    QMetaObject::invokeMethod(donation, "openWith", Q_ARG(QVariant, QVariant()));
    scene.settle(500ms);
    QQuickItem* row = shown("adminRow0");
    ASSERT_TRUE(row);
    QQuickItem* background = row->property("background").value<QQuickItem*>();
    ASSERT_TRUE(background);
    // Lightness runs from 0 for black to 1 for white, so the limit allows any dark shade and fails
    // on a light base.
    EXPECT_LT(background->property("color").value<QColor>().lightnessF(), 0.3);

    QQuickItem* chosen = nullptr;
    // Looks for the pill that is selected when the sheet opens; no click is needed.
    for (QQuickItem* pill : shownSceneItemsOf(scene.view().contentItem(), "ChoicePill")) {
        if (pill->property("selected").toBool())
            chosen = pill;
    }
    ASSERT_TRUE(chosen);
    const QColor fill =
        chosen->property("background").value<QQuickItem*>()->property("color").value<QColor>();
    QQuickItem* label = nullptr;
    // A pill may hold several texts, so the label is the one whose text equals the pill's own.
    for (QQuickItem* text : shownSceneItemsOf(chosen, "QQuickText")) {
        if (text->property("text") == chosen->property("text"))
            label = text;
    }
    ASSERT_TRUE(label);
    // 4.5 to 1 is the contrast that WCAG level AA asks of normal text.
    EXPECT_GE(contrast(label->property("color").value<QColor>(), fill), 4.5);
}

} // namespace
