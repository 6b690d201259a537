// A pasted page in a field of the kit: the field keeps the most the servers
// keep of a line or of a note, and says that it is full while it has the
// focus.
#include "l10n/t.h"
#include "support/colour_contrast.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "widgets/text_limits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using zivazivu::T;
using zivazivu::TextLimits;
using zivazivu::testing::contrast;
using zivazivu::testing::groundOf;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::sceneAncestorOf;
using zivazivu::testing::SceneWindow;
using zivazivu::testing::shownSceneText;

namespace {

const QByteArray kFields = zivazivu::testing::mirroredScene({"Zivazivu.Widgets"}, R"(
    Column {
        x: 20
        y: 20
        spacing: 60
        KitTextField { objectName: "name"; width: 300 }
        KitTextField { objectName: "other"; width: 300 }
        FormField { objectName: "note"; width: 300; multiline: true }
    })");

class TextLimitWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    QQuickItem* named(const char* name) const {
        return scene.root()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    bool tipShown() const {
        for (QObject* tip : scene.root()->findChildren<QObject*>(QStringLiteral("lengthLimitTip")))
            if (tip->property("visible").toBool())
                return true;
        return false;
    }
    QQuickItem* noteArea() const {
        for (QQuickItem* each : named("note")->findChildren<QQuickItem*>())
            if (each->inherits("QQuickTextEdit"))
                return each;
        return nullptr;
    }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&scene.view(), Qt::Key_V, Qt::ControlModifier);
    }

    SceneWindow scene;
};

TEST_F(TextLimitWindow, APastedPageIsCutToALineAndTheFieldSaysItIsFull) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kFields, {400, 300}));
    QQuickItem* field = named("name");
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    EXPECT_FALSE(tipShown()) << "an empty field says nothing";

    paste(QString(10'000, u'x'));
    EXPECT_EQ(field->property("length").toInt(), TextLimits::kLine);
    EXPECT_TRUE(scene.settleUntil([&] { return tipShown(); }));

    QTest::keyClick(&scene.view(), Qt::Key_Y);
    EXPECT_EQ(field->property("length").toInt(), TextLimits::kLine) << "a key more adds nothing";

    QTest::keyClick(&scene.view(), Qt::Key_Backspace);
    EXPECT_TRUE(scene.settleUntil([&] { return !tipShown(); })) << "no longer full";
    named("other")->forceActiveFocus();
    EXPECT_EQ(scene.warnings(), "");
}

// A pasted book in a note keeps what was typed around it: the paste is cut
// where it came in, and the note says it is full.
TEST_F(TextLimitWindow, APastedBookInANoteIsCutWhereItCameIn) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kFields, {400, 400}));
    QQuickItem* area = noteArea();
    ASSERT_TRUE(area);
    area->forceActiveFocus();
    QTest::keyClick(&scene.view(), Qt::Key_A);
    QTest::keyClick(&scene.view(), Qt::Key_B);
    QTest::keyClick(&scene.view(), Qt::Key_Left);
    EXPECT_FALSE(tipShown());

    paste(QString(10'000, u'x'));
    const QString kept = area->property("text").toString();
    ASSERT_EQ(kept.size(), TextLimits::kNote);
    EXPECT_TRUE(kept.startsWith(u'a'));
    EXPECT_TRUE(kept.endsWith(u'b')) << "the text after the cursor stays";
    EXPECT_EQ(area->property("cursorPosition").toInt(), TextLimits::kNote - 1);
    EXPECT_TRUE(scene.settleUntil([&] { return tipShown(); }));

    QTest::keyClick(&scene.view(), Qt::Key_Y);
    EXPECT_EQ(area->property("text").toString(), kept) << "a key more adds nothing";

    QTest::keyClick(&scene.view(), Qt::Key_Backspace);
    EXPECT_EQ(area->property("length").toInt(), TextLimits::kNote - 1);
    EXPECT_TRUE(scene.settleUntil([&] { return !tipShown(); })) << "no longer full";
    EXPECT_EQ(scene.warnings(), "");
}

// A note that came longer from the server is shown whole, not cut unseen,
// and a key typed into it loses nothing of what it held.
TEST_F(TextLimitWindow, ANoteThatCameLongerIsShownWhole) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kFields, {400, 400}));
    const QString stored(TextLimits::kNote + 50, u'z');
    named("note")->setProperty("text", stored);
    QQuickItem* area = noteArea();
    EXPECT_EQ(area->property("text").toString(), stored);

    area->forceActiveFocus();
    area->setProperty("cursorPosition", 100);
    QTest::keyClick(&scene.view(), Qt::Key_Y);
    EXPECT_EQ(area->property("text").toString(), stored) << "a key more adds nothing";

    QTest::keyClick(&scene.view(), Qt::Key_Backspace);
    QTest::keyClick(&scene.view(), Qt::Key_Y);
    QString retyped = stored;
    retyped[99] = u'y';
    EXPECT_EQ(area->property("text").toString(), retyped) << "a character typed where one went";
    EXPECT_EQ(scene.warnings(), "");
}

// In the dark set the full field's bubble is drawn dark, as the field it
// stands under, with its words readable on it; in the light set it keeps the
// style's own.
TEST_F(TextLimitWindow, TheFullFieldsBubbleTakesTheTheme) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_NO_FATAL_FAILURE(
            scene.open(zivazivu::testing::mirroredScene({"Zivazivu.Widgets"}, R"(
                Item {
                    KitTextField { objectName: "name"; x: 20; y: 20; width: 300 }
                    WindowPalette {}
                })"),
                       {400, 200}));
        scene.setDark(dark);
        named("name")->forceActiveFocus();
        paste(QString(10'000, u'x'));
        QQuickItem* words = nullptr;
        ASSERT_TRUE(scene.settleUntil([&] {
            words = shownSceneText(scene.view().contentItem(), T()->seFieldFull());
            return words != nullptr;
        }));
        QQuickItem* bubble = sceneAncestorOf(words, "QQuickPopupItem");
        ASSERT_TRUE(bubble);
        scene.settle();
        const QImage shot = scene.view().grabWindow();
        const QRect box =
            bubble->mapRectToScene(bubble->boundingRect()).toAlignedRect() & shot.rect();
        ASSERT_FALSE(box.isEmpty());
        const QColor ground = groundOf(shot, box);
        EXPECT_EQ(ground.lightness() < 80, dark) << ground.name().toStdString();
        EXPECT_GE(contrast(words->property("color").value<QColor>(), ground), 4.5)
            << ground.name().toStdString();
    }
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
