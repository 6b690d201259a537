// The wellbeing card, the check-in overlay and the streak's corner card in a
// real window, on the test's animation time.
#include "core/theme/bundled_fonts.h"
#include "features/wellbeing/wellbeing_overlay_state.h"
#include "models/patient_profile.h"
#include "qml_plugins.h"
#include "state/active_profile_state.h"
#include "state/streak_corner.h"
#include "state/streak_state.h"
#include "state/wellbeing_requests.h"
#include "theme/m_tokens.h"

#include "support/fake_deployment.h"
#include "support/manual_animation_driver.h"
#include "support/qml_warning_catcher.h"
#include "support/scene_items.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::captureWindow;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::findSceneItem;
using zivazivu::testing::jsonReply;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::QmlWarningCatcher;
using zivazivu::testing::shootWindow;

namespace {

// The constructor leaves a loaded, signed-in scene with one profile, Ana, and each test then moves
// animation time on with settle(). The profile, the wellbeing requests and the streak live in
// instances outside the fixture, so what a test leaves in them can reach the next one.
class WellbeingWindow : public ::testing::Test {
protected:
    // Done once, before the suite's first window exists, because Qt Quick chooses its render loop
    // when it is first needed and keeps it for the rest of the process.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    WellbeingWindow() {
        loadBundledFonts();
        // The user, the empty mood list and the active profile are put in place before
        // setSource(), so whatever the scene reads or requests while loading already finds them.
        deployment.signInRest(u"uid-ana"_qs, u"demo@zivazivu.test"_qs);
        deployment.server.setReply("GET", u"/moods"_qs, jsonReply(200, "[]"));
        const PatientProfile ana = PatientProfile::fromJson({{"id", 101}, {"display_name", "Ana"}});
        ActiveProfileState::instance().setProfilesForTesting({ana}, ana);
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        // The expectations below are worked out from this size, for example 220.0 / 1200 and 1200
        // - 20, so the two must change together.
        view.resize(1200, 800);
        // The scene is read from the source tree. If the variable is unset the path starts at
        // /tests/shell and the view does not become Ready, which is why the tests check the status
        // first.
        view.setSource(QUrl::fromLocalFile(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR") +
                                           u"/tests/shell/WellbeingScene.qml"_qs));
        view.show();
    }
    ~WellbeingWindow() override {
        // A destructor's body runs before the members go, so the deployment is still there while
        // clear() is waited for.
        zivazivu::testing::syncWait(ActiveProfileState::instance().clear());
    }

    QQuickItem* find(const QString& name) { return findSceneItem(view.contentItem(), name); }
    void settle(std::chrono::milliseconds by = 1s) { animations.advanceBy(by); }
    void shoot(const char* name) { shootWindow(view, QString::fromLatin1(name)); }

    FakeDeployment deployment;
    QQuickView view;
    // Declared after the view because it is built from the view's engine, and so it is also
    // destroyed before it. As a member it exists before the constructor's body runs, in time for
    // warnings raised while the scene loads.
    QmlWarningCatcher catcher{*view.engine()};
    ManualAnimationDriver animations;
};

TEST_F(WellbeingWindow, TheCheckInDrawsInTheDarkThemeWithItsEditorOpen) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    auto* theme =
        view.engine()->singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    ASSERT_TRUE(theme);
    theme->setDark(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    WellbeingRequests::instance().open();
    settle();
    const auto states = view.rootObject()->findChildren<WellbeingOverlayState*>();
    ASSERT_EQ(states.size(), 1);
    // Opened by a request and not by a click on the card, the overlay has no place to grow from,
    // and (0, 0) is the middle of the window.
    EXPECT_EQ(states[0]->growth(), QPointF(0, 0));
    states[0]->picker()->selectDimension(2);
    states[0]->picker()->tapChip(u"obosit"_qs);
    states[0]->picker()->dialValue(2);
    settle();
    shoot("wellbeing_overlay_dark");
    const QImage image = captureWindow(view);
    QQuickItem* card = find(u"wellbeingOverlayCard"_qs);
    ASSERT_TRUE(card);
    // A point 30 pixels in from the card's left edge and 20 above its bottom, turned into window
    // coordinates because the image shows the whole window. value() runs from 0 to 255, so below
    // 60 is a dark surface.
    const QPoint inside = card->mapToScene(QPointF(30, card->height() - 20)).toPoint();
    EXPECT_LT(image.pixelColor(inside).value(), 60);
    // Switched back before the warnings are read, so a binding that complains about the change to
    // light fails the test too.
    theme->setDark(false);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(WellbeingWindow, TheCardOpensTheCheckInGrowingFromItself) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QQuickItem* card = find(u"wellbeingCard"_qs);
    ASSERT_TRUE(card);
    const QPointF centre = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
    // The click goes through the window, so the card has to be on top at its centre and take the
    // press itself; calling the state directly would not show that.
    QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    settle();
    QQuickItem* overlayCard = find(u"wellbeingOverlayCard"_qs);
    ASSERT_TRUE(overlayCard);
    EXPECT_TRUE(overlayCard->isVisible());
    const auto states = view.rootObject()->findChildren<WellbeingOverlayState*>();
    ASSERT_EQ(states.size(), 1);
    EXPECT_TRUE(states[0]->isOpen());
    // Growth places a window position on a scale from -1 at the left or top to 1 at the right or
    // bottom: x 220 of 1200 gives about -0.633, and y 636 of 800 gives 0.59.
    EXPECT_NEAR(states[0]->growth().x(), 220.0 / 1200 * 2 - 1, 1e-9);
    EXPECT_NEAR(states[0]->growth().y(), 636.0 / 800 * 2 - 1, 1e-9);
    shoot("wellbeing_overlay");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(WellbeingWindow, RightToLeftTheCheckInIsMirroredToo) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.rootObject()->setProperty("rtl", true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    WellbeingRequests::instance().open();
    settle();
    QQuickItem* switcher = nullptr;
    // QML types get generated class names that begin with the type's name, hence the prefix match.
    // The last match wins if there are several.
    for (QQuickItem* item : view.contentItem()->findChildren<QQuickItem*>())
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"DimensionSwitch"))
            switcher = item;
    ASSERT_TRUE(switcher);
    // Relies on the thumb being the switcher's first child item; putting another item before it
    // would make the test measure the wrong one.
    QQuickItem* thumb = switcher->childItems().front();
    EXPECT_GT(thumb->x(), switcher->width() / 2) << "the first dimension stands at the right";
    shoot("wellbeing_overlay_rtl");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(WellbeingWindow, ShowOpensTheCornerCardForTheStreakWhichWaitsWhileHovered) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Set before showCard(), so the streak is answered with this body: five days up to the 16th,
    // with the 17th, today, not logged yet.
    deployment.server.setReply(
        "GET", u"/streak"_qs,
        jsonReply(200, R"({"current":5,"logged_today":false,"today_count":0,)"
                       R"("today":"2026-12-17","days":["2026-12-12","2026-12-13","2026-12-14",)"
                       R"("2026-12-15","2026-12-16"]})"));
    StreakState::instance().showCard();
    // This waits in real time while events are processed, up to five seconds; settle() then moves
    // the card's animation on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"streakCornerCard"_qs) != nullptr; }, 5000));
    settle(1500ms);
    QQuickItem* corner = find(u"streakCornerCard"_qs);
    ASSERT_TRUE(corner);
    // The mapped corner is the card's right edge, expected 20 pixels short of the window's 1200.
    EXPECT_NEAR(corner->mapToScene({corner->width(), corner->height()}).x(), 1200 - 20, 0.5);
    shoot("streak_corner_muted");
    const QPointF over = corner->mapToScene(QPointF(corner->width() / 2, corner->height() / 2));
    QTest::mouseMove(&view, over.toPoint());
    settle(7s);
    EXPECT_NE(StreakCorner::instance().cardId(), 0) << "hovered, it stays";
    // Moving the pointer away lets the card leave. The same seven seconds that did not remove it
    // under the pointer are now enough, and the item itself goes, so corner must not be used after
    // this.
    QTest::mouseMove(&view, QPoint(5, 5));
    settle(7s);
    EXPECT_EQ(StreakCorner::instance().cardId(), 0);
    EXPECT_FALSE(find(u"streakCornerCard"_qs));
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(WellbeingWindow, RightToLeftTheCornerCardStandsAtTheLeftWithTheGreenSeal) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.rootObject()->setProperty("rtl", true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    deployment.server.setReply(
        "GET", u"/streak"_qs,
        jsonReply(200, R"({"current":6,"logged_today":true,"today_count":1,)"
                       R"("today":"2026-12-17","days":["2026-12-12","2026-12-13","2026-12-14",)"
                       R"("2026-12-15","2026-12-16","2026-12-17"]})"));
    StreakState::instance().showCard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(u"streakCornerCard"_qs) != nullptr; }, 5000));
    settle(1500ms);
    QQuickItem* corner = find(u"streakCornerCard"_qs);
    ASSERT_TRUE(corner);
    // Mirrored, it is the left edge that keeps the 20 pixel margin.
    EXPECT_NEAR(corner->mapToScene({0, 0}).x(), 20, 0.5);
    shoot("streak_corner_rtl_green");
    // The pointer is not moved onto the card in this test, so it leaves after one wait.
    settle(7s);
    EXPECT_EQ(StreakCorner::instance().cardId(), 0);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

} // namespace
