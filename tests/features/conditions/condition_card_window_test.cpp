// A condition's card in a real window: its name and its subtitle show whole
// at the widths the home gives it, the icon going above the name where both
// do not fit on one line.
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Loads a ConditionCard from inline QML with a hand-written view object, at a given width and
// reading direction, then measures the text items it drew against the card's own rectangle. Each
// test walks a table of cases through the fixture's one window: open, settle, find the items,
// compare. The tables mix narrow widths with a wide 420 px case, so both outcomes of the layout
// are checked, stacked or beside and wrapped or on one line.
class ConditionCardWindow : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the first fixture and its window exist, so the render loop
    // is chosen before anything is drawn.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    SceneWindow scene;
};

TEST_F(ConditionCardWindow, TheNameShowsWholeAtAThirdOfTheHome) {
    const struct {
        const char* name;
        int width;
        bool rtl;
        bool stacked;
    } cases[] = {
        {"Hipertensiune", 200, false, true},        {"Hipertensiune", 180, false, true},
        {"Diabet zaharat tip 2", 180, false, true}, {"Hipertensiune", 200, true, true},
        {"Hipertensiune", 420, false, false},
    };
    for (const auto& c : cases) {
        // The direction has to be part of the tag: the two 200 px cases share width and name and
        // would otherwise both be condition_card_200_Hipert.
        const QString tag = u"condition_card_%1_%2%3"_s.arg(QString::number(c.width),
                                                            QString::fromUtf8(c.name).left(6),
                                                            c.rtl ? u"_rtl"_s : QString());
        SCOPED_TRACE(tag.toStdString());
        // The parentheses around the braces make QML read an object literal and not a block of
        // script. The name is pasted in unescaped, so a case's name must not hold a quote or a
        // backslash.
        const QByteArray content =
            "ConditionCard { objectName: \"card\"; x: 10; y: 10; width: " +
            QByteArray::number(c.width) + "; view: ({name: \"" + c.name +
            "\", kindIcon: \"\", subtitle: \"Boală · Cronică · din 2015\", colors: "
            "[MTokens.accent], accent: MTokens.accent, pregnancy: null, isActive: true, "
            "chips: []}) }";
        // The card sits at x 10, so a window 20 px wider leaves 10 px on both sides: a 200 px card
        // gets a 220 px window.
        scene.open(mirroredScene({"Zivazivu.Features.Conditions"}, content.constData()),
                   {c.width + 20, 200}, {{u"rtl"_s, c.rtl}});
        scene.settle();
        shootWindow(scene.view(), tag);
        QQuickItem* card = findSceneItem(scene.view(), u"card"_s);
        ASSERT_TRUE(card);
        const QRectF bounds = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        QQuickItem* name = nullptr;
        // The name is found by its text, so a card that drew another string fails the assert
        // below.
        for (QQuickItem* text : shownSceneItemsOf(card, "QQuickText")) {
            if (text->property("text").toString() == QString::fromUtf8(c.name))
                name = text;
        }
        ASSERT_TRUE(name);
        // An elided name would still lie inside the card, so the containment check alone would
        // miss it.
        EXPECT_FALSE(name->property("truncated").toBool());
        const QRectF box = name->mapRectToScene(QRectF(0, 0, name->width(), name->height()));
        EXPECT_TRUE(bounds.contains(box)) << "the name runs out of its card";
        // Comparing with the flag checks both ways: a stacked name must begin more than 54 px
        // below the card's top, and one beside its icon must not.
        EXPECT_EQ(box.top() > bounds.top() + 14 + 40, c.stacked) << "the icon stands above";
        // The name starts at the start edge, or after the icon beside it: from
        // the left, or from the right in right to left.
        const qreal start = 20 + (c.stacked ? 0 : 40 + 12);
        // The start is 20 px from the edge when stacked and 20 + 40 + 12 = 72 px beside the icon,
        // give or take one pixel.
        if (c.rtl)
            EXPECT_NEAR(box.right(), bounds.right() - start, 1);
        else
            EXPECT_NEAR(box.left(), bounds.left() + start, 1);
        EXPECT_EQ(scene.warnings(), "");
    }
}

// The subtitle's kind, status and date wrap under the name where a third of
// the home is too narrow for them, whole and inside the card.
TEST_F(ConditionCardWindow, TheSubtitleWrapsWholeAtAThirdOfTheHome) {
    const struct {
        const char* subtitle;
        int width;
        bool rtl;
        bool wraps;
    } cases[] = {
        {"Krankheit · Chronisch · seit 15. Sept. 2019", 260, false, true},
        {"Krankheit · Chronisch · seit 15. Sept. 2019", 180, false, true},
        {"مرض · مزمن · منذ 15 سبتمبر 2019", 200, true, true},
        {"Boală · Cronică · din 2015", 420, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.subtitle) + " at " + std::to_string(c.width));
        const QByteArray content =
            "ConditionCard { objectName: \"card\"; x: 10; y: 10; width: " +
            QByteArray::number(c.width) +
            "; view: ({name: \"Hipertensiune arterială\", kindIcon: \"\", subtitle: \"" +
            c.subtitle +
            "\", colors: [MTokens.accent], accent: MTokens.accent, pregnancy: null, "
            "isActive: true, chips: []}) }";
        scene.open(mirroredScene({"Zivazivu.Features.Conditions"}, content.constData()),
                   {c.width + 20, 260}, {{u"rtl"_s, c.rtl}});
        scene.settle();
        QQuickItem* card = findSceneItem(scene.view(), u"card"_s);
        QQuickItem* subtitle = findSceneItem(scene.view(), u"conditionSubtitle"_s);
        ASSERT_TRUE(card && subtitle);
        EXPECT_EQ(subtitle->property("text").toString(), QString::fromUtf8(c.subtitle));
        EXPECT_FALSE(subtitle->property("truncated").toBool());
        // Two lines or more count as wrapped, while the 420 px case has to stay on a single line.
        EXPECT_EQ(subtitle->property("lineCount").toInt() > 1, c.wraps);
        const QRectF bounds = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        // A text that is not truncated can still be painted beyond its parent, so its place is
        // checked as well.
        EXPECT_TRUE(bounds.contains(inkedSceneBox(subtitle)))
            << "the subtitle runs out of its card";
        EXPECT_EQ(scene.warnings(), "");
    }
}

} // namespace
