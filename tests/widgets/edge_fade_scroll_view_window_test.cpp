// The fading strip in a real window: right to left it shows its start, the
// right end, also after the strip's width changes.
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// A row of four cards, 4 × 150 + 3 × 16 = 648 px, overflows the strip at each width tested, so
// where the scroll rests decides which card shows. The test changes stripWidth on the scene's
// root, lets the scene settle and compares edges in scene coordinates, once per direction.
const QByteArray kStrip = mirroredScene({"Zivazivu.Widgets"}, R"(
    property real stripWidth: 300
    EdgeFadeScrollView {
        objectName: "strip"
        width: parent.stripWidth
        Row {
            spacing: 16
            Repeater {
                model: 4
                Rectangle {
                    required property int index
                    objectName: "card" + index
                    width: 150
                    height: 80
                    color: "steelblue"
                }
            }
        }
    })");

class EdgeFadeScrollViewWindow : public ::testing::TestWithParam<bool> {
protected:
    // Runs once before the suite's first test, and so before any fixture builds its SceneWindow.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    QRectF box(const char* name) {
        QQuickItem* item = findSceneItem(scene.view(), QString::fromLatin1(name));
        // An item that is not found gives a null rectangle, with all its edges at 0.
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }

    SceneWindow scene;
};

TEST_P(EdgeFadeScrollViewWindow, ItShowsItsStartAlsoAfterItsWidthChanges) {
    const bool rtl = GetParam();
    // A fatal failure inside open() returns only from open(); the wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(scene.open(kStrip, {400, 200}, {{u"rtl"_s, rtl}}));
    // 300 is the strip's initial width, so the first pass checks it as opened; 340 then widens and
    // 260 narrows the same strip.
    for (const qreal width : {300.0, 340.0, 260.0}) {
        SCOPED_TRACE(width);
        scene.root()->setProperty("stripWidth", width);
        scene.settle();
        const QRectF strip = box("strip");
        const QRectF first = box("card0");
        // Mirrored, the row runs from the right, so card0's right edge is the start.
        if (rtl)
            EXPECT_NEAR(first.right(), strip.right(), 0.5);
        else
            EXPECT_NEAR(first.left(), strip.left(), 0.5);
    }
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Directions, EdgeFadeScrollViewWindow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RightToLeft" : "LeftToRight";
                         });

} // namespace
