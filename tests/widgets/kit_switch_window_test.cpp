// The kit's switch in a real window: a switch without a label is as wide as
// its track and draws the track inside itself, in either direction.
#include "support/scene_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::SceneWindow;

namespace {

// The switch is given neither a label nor a width, so the width measured below is the one it works
// out for itself.
const QByteArray kBareSwitch = zivazivu::testing::mirroredScene({"Zivazivu.Widgets"}, R"(
    Row {
        x: 100
        y: 40
        Rectangle { width: 60; height: 20 }
        KitSwitch { objectName: "paid" }
    })");

// The parameter is the text direction: true lays the scene out from right to left.
class KitSwitchWindow : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
};

TEST_P(KitSwitchWindow, WithoutALabelItIsItsTrackAndHoldsItInside) {
    SceneWindow scene;
    // A fatal assertion inside open only leaves open itself; the wrapper ends this test too,
    // before it uses a scene that did not load.
    ASSERT_NO_FATAL_FAILURE(
        scene.open(kBareSwitch, {400, 120}, {{QStringLiteral("rtl"), GetParam()}}));
    scene.settle();
    QObject* found = scene.root()->findChild<QObject*>(QStringLiteral("paid"));
    // qobject_cast passes null through, so the one assertion below covers both a missing object
    // and one that is not an item.
    auto* control = qobject_cast<QQuickItem*>(found);
    ASSERT_TRUE(control);
    auto* track = control->property("indicator").value<QQuickItem*>();
    ASSERT_TRUE(track);
    // Both boxes are mapped to the scene, because the track's own coordinates are relative to its
    // parent.
    const QRectF shown = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
    const QRectF drawn = track->mapRectToScene(QRectF(0, 0, track->width(), track->height()));
    // Equal widths alone would still allow a track shifted sideways out of the switch, so its
    // position is checked next.
    EXPECT_DOUBLE_EQ(control->width(), track->width());
    EXPECT_TRUE(shown.contains(drawn)) << drawn.left() << " outside " << shown.left();
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Directions, KitSwitchWindow, ::testing::Bool(), [](const auto& info) {
    return info.param ? "RightToLeft" : "LeftToRight";
});

} // namespace
