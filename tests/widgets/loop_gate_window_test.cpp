// Looping decorations rest while nobody looks: without input for a while, or
// with no window shown. Input or a shown window starts them again, and a
// decoration goes on from where it stood.
#include "support/manual_clock.h"
#include "support/scene_window.h"
#include "widgets/home_hero.h"
#include "widgets/loop_gate.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zivazivu::LoopGate;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::ManualClock;
using zivazivu::testing::SceneWindow;

namespace {

const QByteArray kEmpty = zivazivu::testing::mirroredScene({}, "");

const QByteArray kHero = zivazivu::testing::mirroredScene({"Zivazivu.Widgets"}, R"(
    HomeHeroWidget {
        width: 640
        firstName: "Ana"
    }
)");

class LoopGateWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    void SetUp() override { clock.install(); }

    ManualClock clock;
    SceneWindow scene;
};

TEST_F(LoopGateWindow, RestsAfterAWhileWithoutInputAndWakesOnAnyInput) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kEmpty, {300, 200}));
    LoopGate gate(10s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.open(); }));

    // Input within each check keeps the decorations going.
    for (int check = 0; check < 3; ++check) {
        QTest::mouseMove(&scene.view(), QPoint(20 + check, 20));
        clock.advance(10s);
        EXPECT_TRUE(gate.open()) << check;
    }
    clock.advance(10s);
    EXPECT_FALSE(gate.open());

    QTest::keyClick(&scene.view(), Qt::Key_Tab);
    EXPECT_TRUE(gate.open());
    clock.advance(20s);
    EXPECT_FALSE(gate.open());
    QTest::mouseMove(&scene.view(), QPoint(40, 40));
    EXPECT_TRUE(gate.open());
}

TEST_F(LoopGateWindow, StandsStillWhileNoWindowIsShown) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kEmpty, {300, 200}));
    LoopGate gate(10s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.open(); }));

    scene.view().hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gate.open(); }));
    scene.view().show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gate.open(); }));
}

TEST_F(LoopGateWindow, TheHerosBlobsStandAtRestAndDriftOnFromThere) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kHero, {700, 300}));
    auto* blobs = scene.root()->findChild<zivazivu::HeroBlobsPainter*>();
    ASSERT_NE(blobs, nullptr);
    const auto drift = [&] { return blobs->property("t").toDouble(); };

    scene.settle(1s);
    const double drifted = drift();
    EXPECT_GT(drifted, 0.0);
    // Twice the rest delay passes without input: from then on it stands.
    clock.advance(2 * LoopGate::kRestAfter);
    scene.settle(2s);
    EXPECT_EQ(drift(), drifted);

    QTest::mouseMove(&scene.view(), QPoint(100, 100));
    scene.settle(1s);
    // A second's drift on from where it stood, not from the start of its round.
    EXPECT_NEAR(drift(), 2 * drifted, 0.1 * drifted);
    EXPECT_EQ(scene.warnings(), "");
}

// Each step redraws the whole window: the soft blobs step about three times
// a second, not at the display's rate.
TEST_F(LoopGateWindow, TheHerosBlobsStepAboutThreeTimesASecond) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kHero, {700, 300}));
    auto* blobs = scene.root()->findChild<zivazivu::HeroBlobsPainter*>();
    ASSERT_NE(blobs, nullptr);
    scene.settle(1s);
    const double from = blobs->property("t").toDouble();
    int steps = 0;
    const QMetaObject::Connection counting =
        QObject::connect(blobs, &zivazivu::HeroBlobsPainter::changed, [&] { ++steps; });

    scene.settle(3200ms);
    QObject::disconnect(counting);
    EXPECT_EQ(steps, 10);
    // Still one round in 14 s.
    EXPECT_NEAR(blobs->property("t").toDouble() - from, 3.2 / 14, 1e-9);
}

} // namespace
