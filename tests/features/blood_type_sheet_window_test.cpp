// The blood type sheet in a real window: what its closes report, keyboard
// use, and its kept pictures in either theme and with less motion.
#include "core/reduce_motion.h"
#include "core/theme/bundled_fonts.h"
#include "qml_plugins.h"
#include "services/app_server_fixture.h"
#include "support/manual_animation_driver.h"
#include "support/qml_warning_catcher.h"
#include "support/scene_items.h"
#include "support/window_screenshot.h"
#include "theme/m_tokens.h"

#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace zivazivu::testing;

namespace {

// The platform asking for less motion.
class StillMotion final : public zivazivu::ReduceMotion {
public:
    bool reduced() const override { return true; }
};

// Shows one sheet in a 520 by 900 window, built from inline QML, and acts on it through real mouse
// and key events. Animation time passes when a test calls animations.advanceBy, so a test can stop
// in the middle of a transition. Network replies need the event loop instead, which is why saves
// for a person are awaited with qWaitFor. The destructor fails the test if QML warned about
// anything.
class BloodTypeSheetWindow : public AppServerTest {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    BloodTypeSheetWindow()
        : BloodTypeSheetWindow(false) {}

    // The drop reads the preference once, when the sheet is made.
    explicit BloodTypeSheetWindow(bool lessMotion)
        : m_lessMotion(lessMotion) {
        // Has to come before component.create() below, or the drop would be made with the ordinary
        // preference.
        if (lessMotion)
            zivazivu::ReduceMotion::install(std::make_unique<StillMotion>());
        zivazivu::loadBundledFonts();
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        // The handler assigns a new array for each saved signal, so reports keeps the codes in
        // order. A removal adds an empty string, which tells it apart from a close that reports
        // nothing.
        component.setData("import QtQuick\nimport Zivazivu.Features.BloodType\n"
                          "Item { id: root; width: 520; height: 900; property var reports: []\n"
                          "BloodTypeSheet { objectName: 'sheet'\n"
                          " onSaved: code => root.reports = root.reports.concat([code]) }\n}",
                          QUrl(u"qrc:/blood_type_sheet.qml"_s));
        object.reset(component.create());
        // An ASSERT cannot be used in a constructor, so a failed load is recorded here and the
        // null root is skipped below.
        EXPECT_TRUE(object) << component.errorString().toStdString();
        root = qobject_cast<QQuickItem*>(object.get());
        window.resize(520, 900);
        // This sets the visual parent only; object still owns the item.
        if (root)
            root->setParentItem(window.contentItem());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    ~BloodTypeSheetWindow() override {
        EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join(u'\n').toStdString();
        // The preference is installed through a static call, so it would outlive this fixture if
        // it were not taken out here.
        if (m_lessMotion)
            zivazivu::ReduceMotion::install(nullptr);
    }

    QObject* sheet() const { return root->findChild<QObject*>(u"sheet"_s); }
    QObject* state() const { return sheet()->property("sheetState").value<QObject*>(); }

    // Opens the sheet and lets its entrance finish, so that the blocks stand in their final places
    // before a test taps them.
    void openWith(const QString& code, bool clearable) {
        startOpening(code, clearable);
        // Past the blocks' entrance.
        animations.advanceBy(1200ms);
        ASSERT_TRUE(sheet()->property("opened").toBool());
    }

    // Leaves the clock where it is, for the tests that look at the entrance itself.
    void startOpening(const QString& code, bool clearable) {
        QMetaObject::invokeMethod(sheet(), "openWith", Q_ARG(QString, code),
                                  Q_ARG(bool, clearable));
    }

    // Also finds a block that is not shown, such as one still faded out or the closed error. A
    // missing block is reported here and comes back as null, so callers assert the pointer before
    // using it.
    QQuickItem* block(const QString& name) {
        QQuickItem* item = findSceneItem(window, name);
        EXPECT_TRUE(item) << name.toStdString();
        return item;
    }

    // Where a block's middle shows, whatever its entrance does to it.
    QPointF middleOf(const QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }

    // Clicks the middle of a shown block through the window, so a disabled button or a sheet that
    // is busy reacts as it would to a user. It does not advance the animations.
    void tap(const QString& name) {
        QQuickItem* item = findSceneItem(window, name, SceneSearch::shownOnly);
        ASSERT_TRUE(item) << name.toStdString();
        QTest::mouseClick(
            &window, Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // Removes the blood type as a user does: the button, then yes to its
    // question.
    void clearAndConfirm() {
        tap(u"bt-clear"_s);
        // The question has to finish opening before its confirm button can be tapped.
        animations.advanceBy(500ms);
        tap(u"confirm"_s);
    }

    QStringList reports() const { return root->property("reports").toStringList(); }

    zivazivu::MTokens* tokens() {
        // The tokens belong to this engine, so a change of theme reaches the sheet made by it.
        return engine.singletonInstance<zivazivu::MTokens*>(
            qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    }

    void shoot(const QString& name) {
        shootAndCompare(window, name, u"tests/features/blood_type/reference"_s);
    }

    // The wave's phase of the drop.
    qreal dropPhase() {
        const QQuickItem* drop = findSceneItem(window, u"bt-drop"_s, SceneSearch::shownOnly);
        EXPECT_TRUE(drop);
        // A missing drop has already failed the expectation above; -1 just avoids reading through
        // null.
        return drop ? drop->property("phase").toReal() : -1;
    }

    // Members are destroyed in reverse order: the animation driver and the window go first, then
    // the sheet, and the engine that made it goes last.
    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    std::unique_ptr<QObject> object;
    QQuickItem* root = nullptr;
    QQuickWindow window;
    ManualAnimationDriver animations;

private:
    bool m_lessMotion = false;
};

class BloodTypeSheetWithLessMotion : public BloodTypeSheetWindow {
protected:
    BloodTypeSheetWithLessMotion()
        : BloodTypeSheetWindow(true) {}
};

// No person is set, so the save ends at once without a request. Skipping during the pause before
// the sheet closes by itself must give one report, not none and not two.
TEST_F(BloodTypeSheetWindow, SkipAfterTheSaveStillReportsTheSavedCode) {
    openWith(QString(), false);
    tap(u"bt-group-AB"_s);
    tap(u"bt-rh--"_s);
    tap(u"bt-save"_s);
    ASSERT_TRUE(state()->property("saved").toBool());
    tap(u"bt-skip"_s);
    animations.advanceBy(500ms);
    EXPECT_FALSE(sheet()->property("opened").toBool());
    EXPECT_EQ(reports(), QStringList{u"AB-"_s});
}

TEST_F(BloodTypeSheetWindow, TheSavedSheetClosesByItselfWithTheCode) {
    openWith(u"A+"_s, true);
    clearAndConfirm();
    animations.advanceBy(1s);
    EXPECT_FALSE(sheet()->property("opened").toBool());
    // One empty code is expected here, not an empty list: the removal was saved.
    EXPECT_EQ(reports(), QStringList{QString()});
}

TEST_F(BloodTypeSheetWindow, SkipOrEscapeBeforeASaveReportNothing) {
    openWith(u"B+"_s, true);
    tap(u"bt-group-A"_s);
    tap(u"bt-skip"_s);
    animations.advanceBy(500ms);
    EXPECT_FALSE(sheet()->property("opened").toBool());
    // The same sheet is opened again, so the empty reports at the end cover both ways of closing.
    openWith(u"B+"_s, true);
    QTest::keyClick(&window, Qt::Key_Escape);
    animations.advanceBy(500ms);
    EXPECT_FALSE(sheet()->property("opened").toBool());
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(BloodTypeSheetWindow, WhileTheSaveRunsNothingClosesTheSheet) {
    // The reply still names 0+, yet the report expected below is empty: the sheet reports what was
    // asked for, not what the answer holds.
    server.setReply("PATCH", "/profiles/101",
                    jsonReply(200, R"({"id":101,"display_name":"Ana Popescu","blood_type":"0+"})"));
    // With a person set, the save becomes a PATCH and stays busy until the reply is handled.
    sheet()->setProperty("personId", 101);
    openWith(u"0+"_s, true);
    tap(u"bt-group-0"_s);
    clearAndConfirm();
    ASSERT_TRUE(state()->property("busy").toBool());
    QTest::keyClick(&window, Qt::Key_Escape);
    tap(u"bt-skip"_s);
    EXPECT_TRUE(sheet()->property("opened").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state()->property("busy").toBool(); }, 5000));
    animations.advanceBy(1s);
    EXPECT_EQ(reports(), QStringList{QString()});
}

// Removing the blood type asks first, and Enter or Escape on the question
// keep it: a stray key removes nothing.
TEST_F(BloodTypeSheetWindow, EnterOrEscapeOnTheRemovalsQuestionKeepTheBloodType) {
    sheet()->setProperty("personId", 101);
    openWith(u"A+"_s, true);
    // Space is tried along with Return and Escape. Each round asks again on the same sheet, so the
    // sheet has to survive the key before it.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        tap(u"bt-clear"_s);
        animations.advanceBy(500ms);
        // Seen first, so that the key is known to meet an open question and its absence afterwards
        // means something.
        QQuickItem* question = findSceneItem(window, u"confirm"_s, SceneSearch::shownOnly);
        ASSERT_TRUE(question) << key;
        QTest::keyClick(&window, key);
        animations.advanceBy(500ms);
        EXPECT_FALSE(findSceneItem(window, u"confirm"_s, SceneSearch::shownOnly)) << key;
        EXPECT_TRUE(sheet()->property("opened").toBool()) << key;
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(reports().isEmpty());
}

// A failed save opens the error's room over 200 ms; a saved sheet's button
// takes no tap and keeps its green.
TEST_F(BloodTypeSheetWindow, TheErrorOpensOver200msAndTheSavedButtonIsDisabled) {
    // The queued reply answers the first PATCH with a failure; the standing one set next answers
    // the second try.
    server.enqueueReply("PATCH", "/profiles/101", jsonReply(500, "{}"));
    server.setReply("PATCH", "/profiles/101",
                    jsonReply(200, R"({"id":101,"display_name":"Ana Popescu","blood_type":"A+"})"));
    sheet()->setProperty("personId", 101);
    openWith(QString(), false);
    QQuickItem* save = block(u"bt-save"_s);
    QQuickItem* error = block(u"bt-error"_s);
    ASSERT_TRUE(save && error);
    // The button needs both halves of the code: it is disabled with nothing chosen and enabled
    // after the group and the sign.
    EXPECT_FALSE(save->isEnabled());
    tap(u"bt-group-A"_s);
    tap(u"bt-rh-+"_s);
    EXPECT_TRUE(save->isEnabled());
    tap(u"bt-save"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state()->property("busy").toBool(); }, 5000));
    ASSERT_FALSE(state()->property("error").toString().isEmpty());
    // At 100 ms the room is part open; the further 150 ms bring the total to 250, past the 200 ms
    // of the transition.
    animations.advanceBy(100ms);
    const qreal midway = error->height();
    animations.advanceBy(150ms);
    const qreal open = error->height();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, open);
    EXPECT_GE(open, 14);

    tap(u"bt-save"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state()->property("saved").toBool(); }, 5000));
    EXPECT_FALSE(save->isEnabled());
    animations.advanceBy(250ms);
    EXPECT_FALSE(error->isVisible());
    EXPECT_EQ(save->opacity(), 1.0) << "the green button is not dimmed";
}

// The sheet as it fills and saves, in either theme.
TEST_F(BloodTypeSheetWindow, Screenshots) {
    ASSERT_TRUE(tokens());
    // Both themes use the same sheet, so each round ends by letting it save and close before the
    // next one opens it.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        const QString theme = dark ? u"_dark"_s : u"_light"_s;
        tokens()->setDark(dark);
        openWith(QString(), false);
        shoot(u"blood_type_sheet_empty"_s + theme);
        tap(u"bt-group-0"_s);
        // Lets the drop and cards settle. The clock is moved by fixed steps, so each picture is
        // taken at the same moment of the animation on every run.
        animations.advanceBy(1s);
        shoot(u"blood_type_sheet_group"_s + theme);
        tap(u"bt-rh--"_s);
        animations.advanceBy(1s);
        shoot(u"blood_type_sheet_complete"_s + theme);
        tap(u"bt-save"_s);
        // Long enough for the saved look, but short of the moment the sheet closes by itself.
        animations.advanceBy(300ms);
        shoot(u"blood_type_sheet_saved"_s + theme);
        animations.advanceBy(1s);
        ASSERT_FALSE(sheet()->property("opened").toBool());
    }
    tokens()->setDark(false);
}

// The group cards' large labels are drawn in Inter's own extra-bold face,
// not a bold one thickened.
TEST_F(BloodTypeSheetWindow, TheLargeLabelsAreInterExtraBold) {
    openWith(QString(), false);
    const QQuickItem* card = block(u"bt-group-AB"_s);
    ASSERT_TRUE(card);
    const QQuickItem* label = nullptr;
    for (const QQuickItem* item : card->findChildren<QQuickItem*>())
        if (item->inherits("QQuickText") && item->property("text").toString() == u"AB"_s)
            label = item;
    ASSERT_TRUE(label);
    // QFontInfo describes the font that was really matched, while the QFont would just repeat what
    // was asked for. A missing Inter face would therefore show up here as another family or
    // weight.
    const QFontInfo face(label->property("font").value<QFont>());
    EXPECT_EQ(face.family(), u"Inter"_s);
    EXPECT_EQ(face.weight(), QFont::ExtraBold);
}

TEST_F(BloodTypeSheetWindow, TheDropsWaveMoves) {
    openWith(QString(), false);
    const qreal before = dropPhase();
    animations.advanceBy(700ms);
    EXPECT_NE(dropPhase(), before);
}

// The drop first, then the title, the group cards A, B, AB and 0 in turn,
// each fading in as it rises 18 px; the cards grow from 0.9.
TEST_F(BloodTypeSheetWindow, TheBlocksEnterInTurns) {
    startOpening(QString(), false);
    // A moment when the turns overlap: the drop is ahead of the title, the title ahead of card A,
    // and card 0 has not begun.
    animations.advanceBy(300ms);
    QQuickItem* drop = block(u"bt-drop"_s);
    QQuickItem* title = block(u"bt-title"_s);
    QQuickItem* first = block(u"bt-group-A"_s);
    QQuickItem* last = block(u"bt-group-0"_s);
    ASSERT_TRUE(drop && title && first && last);
    EXPECT_GT(drop->opacity(), title->opacity());
    EXPECT_GT(title->opacity(), first->opacity());
    EXPECT_GT(first->opacity(), 0);
    EXPECT_EQ(last->opacity(), 0);
    // The middle is compared because the card also grows: scaling about the centre moves its edges
    // but leaves the middle to the 18 px rise alone.
    const QPointF lastEntering = middleOf(last);
    const QRectF lastBounds = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    animations.advanceBy(1s);
    for (const QQuickItem* item : {drop, title, first, last})
        EXPECT_EQ(item->opacity(), 1);
    const QPointF lastEntered = middleOf(last);
    EXPECT_NEAR(lastEntering.y() - lastEntered.y(), 18, 0.01);
    EXPECT_NEAR(lastEntering.x(), lastEntered.x(), 0.01);
    const QRectF entered = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    // Both widths are taken in scene coordinates, which include the scale, so their ratio is the
    // scale the card starts from.
    EXPECT_NEAR(lastBounds.width() / entered.width(), 0.9, 0.001);
}

// The clock is not advanced after opening, so full opacity and a 10 px width that maps to 10 px
// show that the blocks neither fade nor grow.
TEST_F(BloodTypeSheetWithLessMotion, TheBlocksShowAtOnce) {
    startOpening(QString(), false);
    for (const QString& name : {u"bt-drop"_s, u"bt-title"_s, u"bt-group-A"_s, u"bt-group-0"_s}) {
        const QQuickItem* item = block(name);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->opacity(), 1) << name.toStdString();
        EXPECT_EQ(item->mapRectToScene(QRectF(0, 0, 10, 10)).width(), 10);
    }
}

TEST_F(BloodTypeSheetWithLessMotion, TheDropsWaveStandsStill) {
    openWith(QString(), false);
    // A whole code is chosen first, so the still wave is checked on a filled drop as well as in
    // the picture.
    tap(u"bt-group-A"_s);
    tap(u"bt-rh-+"_s);
    const qreal before = dropPhase();
    animations.advanceBy(2s);
    EXPECT_EQ(dropPhase(), before);
    shoot(u"blood_type_sheet_less_motion"_s);
}

} // namespace
