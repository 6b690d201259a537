// The morning check-in card in a real window against a scripted app server:
// the home page's transient card in the morning, its arrangement and moon by
// width, and screenshots of both views in both themes to look at.
#include "core/theme/bundled_fonts.h"
#include "features/sleep/sleep_checkin_card_state.h"
#include "features/sleep/sleep_sky_painter.h"
#include "qml_plugins.h"
#include "services/app_server_fixture.h"
#include "services/sleep_checkin_api.h"
#include "support/manual_animation_driver.h"
#include "support/manual_clock.h"
#include "support/qml_warning_catcher.h"
#include "support/scene_items.h"
#include "support/window_screenshot.h"
#include "theme/m_tokens.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// The reply to the scripted save. Its value 3 matches the tile tapped in the test, and its
// start_at is the manual clock's own moment, 05:00 UTC.
const char* const kCreated =
    R"({"id":9,"kind":"sleep_quality","start_at":"2026-07-01T05:00:00","value":3,)"
    R"("data":{"scale":4},"source":"manual"})";

// Holds one engine, one window and one card per test. The members' order matters: they are
// destroyed from the last up, so the card in `object` goes while its engine still lives, and the
// clock goes last.
class SleepCheckinCardWindow : public AppServerTest {
protected:
    // Runs once before the suite's first test, so the render loop is settled before any window of
    // this fixture exists.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // The clock is installed here, ahead of open(), so that a card already finds the manual time
    // when it is created.
    SleepCheckinCardWindow() {
        clock.install();
        loadBundledFonts();
        engine.addImportPath(u"qrc:/"_s);
    }

    // The warnings are checked after the test body but before the members are destroyed, so this
    // covers the whole test, though not what the last card might say while it is torn down.
    ~SleepCheckinCardWindow() override {
        if (MTokens* theme = tokens())
            theme->setDark(false);
        EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join(u'\n').toStdString();
    }

    MTokens* tokens() {
        return engine.singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    }

    // Builds the card from inline QML and puts it in the window at the origin. Both uses of %1
    // take the width; the transient form gets a top spacing of 16, the other 0. A failed ASSERT
    // leaves only this method, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void open(int width, bool transient) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Zivazivu.Features.Sleep\n"
                                         "Item { width: %1; height: 400\n"
                                         "SleepCheckinCard { objectName: 'card'; x: 0; y: 0\n"
                                         " width: %1; transientForm: %2; topSpacing: %3 }\n}")
                              .arg(width)
                              .arg(transient ? u"true"_s : u"false"_s)
                              .arg(transient ? 16 : 0)
                              .toUtf8(),
                          QUrl(u"qrc:/sleep_checkin_card_test.qml"_s));
        object.reset(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        root = qobject_cast<QQuickItem*>(object.get());
        window.resize(width, 400);
        root->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Finds the card even while it is hidden, so a test can check that it is invisible. item()
    // looks among shown items only, and its null is what the tests poll on to learn whether a part
    // has appeared.
    QQuickItem* card() const { return root->findChild<QQuickItem*>(u"card"_s); }
    QQuickItem* item(const QString& name) const {
        return findSceneItem(root, name, SceneSearch::shownOnly);
    }

    // Each poll moves the animations on by 100 ms and then asks `done`, so animated time depends
    // on the number of polls and not on real time. The 10 seconds are a real limit, after which
    // the result is false.
    [[nodiscard]] bool settleUntil(const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                animations.advanceBy(100ms);
                return done();
            },
            10000);
    }

    // Clicks the middle of the item. A tile of 100 by 40 with its corner at (200, 60) in the scene
    // is clicked at (250, 80). An item that is not shown fails the test instead of being clicked
    // blindly.
    void tap(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        QTest::mouseClick(
            &window, Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    // Each shot comes after a second of animation, so that a running transition or the change of
    // theme has time to end. The theme is light again on return, which the next shot's name relies
    // on.
    void shootBothThemes(const QString& name) {
        animations.advanceBy(1s);
        shootWindow(window, name + u"_light"_s);
        tokens()->setDark(true);
        animations.advanceBy(1s);
        shootWindow(window, name + u"_dark"_s);
        tokens()->setDark(false);
    }

    // 08:00 in Bucharest.
    ManualClock clock{QDateTime(QDate(2026, 7, 1), QTime(5, 0), Qt::UTC)};
    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    std::unique_ptr<QObject> object;
    QQuickItem* root = nullptr;
    QQuickWindow window;
    ManualAnimationDriver animations;
};

TEST_F(SleepCheckinCardWindow, TheHomePagesCardAsksInTheMorningAndFoldsAwayAfterTheAnswer) {
    // A precondition of the test: the clock's moment must count as morning.
    ASSERT_TRUE(SleepCheckinApi::isMorning(clock.now()));
    answer("GET", u"/health/records"_s, "[]");
    ASSERT_NO_FATAL_FAILURE(open(600, true));
    // Waits for both the height and the opacity, since a card that is still unfolding or fading in
    // would spoil the screenshot.
    ASSERT_TRUE(settleUntil([&] { return card()->height() > 100 && card()->opacity() == 1; }));
    ASSERT_TRUE(item(u"answer3"_s));
    shootBothThemes(u"sleep_checkin_question"_s);

    answer("POST", u"/health/records"_s, kCreated, 201);
    ASSERT_NO_FATAL_FAILURE(tap(u"answer3"_s));
    ASSERT_TRUE(settleUntil([&] { return item(u"answered"_s) != nullptr; }));
    EXPECT_EQ(server.requestsTo("POST", u"/health/records"_s).size(), 1u);
    shootBothThemes(u"sleep_checkin_answered"_s);

    // Two kinds of time are needed here: the manual clock ends the 2200 ms stay, and the polls in
    // settleUntil then play the folding until the height is 0.
    clock.advance(2200ms);
    ASSERT_TRUE(settleUntil([&] { return card()->height() == 0 && !card()->isVisible(); }));
}

TEST_F(SleepCheckinCardWindow, TheHomePagesCardStaysHiddenWhenTodayIsAnswered) {
    answer("GET", u"/health/records"_s,
           R"([{"id":4,"kind":"sleep_quality","start_at":"2026-07-01T04:30:00","value":2}])");
    ASSERT_NO_FATAL_FAILURE(open(600, true));
    EXPECT_FALSE(card()->isVisible()) << "hidden while loading";
    // The card is hidden both before and after loading, so its looks can't tell when the load has
    // ended. The state behind it is read for its phase instead.
    const auto* state =
        qobject_cast<SleepCheckinCardState*>(card()->property("checkin").value<QObject*>());
    ASSERT_TRUE(state);
    ASSERT_TRUE(settleUntil([&] { return state->phase() == SleepCheckinCardState::Phase::Gone; }));
    // Gives a wrongly started unfolding a second to show itself before the height is checked.
    animations.advanceBy(1s);
    EXPECT_EQ(card()->height(), 0);
    EXPECT_FALSE(card()->isVisible());
}

// Tries one width on each side of the change of arrangement: 600 puts the tiles under the header
// and draws the moon, 700 puts them to its right and draws none.
TEST_F(SleepCheckinCardWindow, NarrowCardsPutTheTilesBelowWithTheMoonWideOnesBeside) {
    struct Case {
        int width;
        bool below;
    };
    for (const Case& c : {Case{600, true}, Case{700, false}}) {
        answer("GET", u"/health/records"_s, "[]");
        ASSERT_NO_FATAL_FAILURE(open(c.width, false));
        ASSERT_TRUE(settleUntil([&] { return item(u"answer4"_s) != nullptr; })) << c.width;
        QQuickItem* header = item(u"header"_s);
        QQuickItem* tiles = item(u"tiles"_s);
        ASSERT_TRUE(header && tiles) << c.width;
        const QRectF headerBox = header->mapRectToScene(header->boundingRect());
        const QRectF tilesBox = tiles->mapRectToScene(tiles->boundingRect());
        // Comparing with the expected flag checks both directions: at 600 the tiles must start at
        // or under the header's bottom, and at 700 they must not. The next check does the same for
        // left and right.
        EXPECT_EQ(tilesBox.top() >= headerBox.bottom(), c.below) << c.width;
        EXPECT_EQ(tilesBox.left() >= headerBox.right(), !c.below) << c.width;
        const auto* sky = qobject_cast<SleepSkyPainter*>(item(u"sky"_s));
        ASSERT_TRUE(sky);
        EXPECT_EQ(sky->moonDrawn(), c.below) << c.width;
        shootBothThemes(u"sleep_checkin_"_s + QString::number(c.width));
        // Removes this round's card, so that the next width is measured in a window without it.
        object.reset();
    }
}

} // namespace
