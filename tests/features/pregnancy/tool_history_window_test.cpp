// The tools' history rows in a real window: a long last column stays whole
// inside its row.
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using zivazivu::testing::findSceneItem;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::SceneWindow;

namespace {

// Gives each test its own window, in which a QML snippet is loaded.
class ToolHistoryWindow : public ::testing::Test {
protected:
    // Runs once, before the first window of the suite is created.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
    SceneWindow scene;
};

TEST_F(ToolHistoryWindow, ALongIntervalStaysWholeInsideItsRow) {
    scene.open(
        "import QtQuick\nimport Zivazivu.Features.Pregnancy\n"
        "ToolHistory { width: 300; title: \"Contracții\"; columns: [\"Durată\", \"Interval\"]\n"
        "  rows: [{when: \"16 dec. 09:12\", main: \"01:05\", end: \"1440:00\","
        " failed: false, saving: false}] }",
        QSize(300, 200));
    scene.settle();
    QQuickItem* end = findSceneItem(scene.view().contentItem(), QStringLiteral("toolRowEnd"));
    ASSERT_TRUE(end);
    // A width below the implicit width would mean that the text is cut or elided.
    EXPECT_GE(end->width(), end->implicitWidth());
    // The right edge is mapped into the root's coordinates, because x inside the row says nothing
    // about the 300 pixels of the whole table.
    EXPECT_LE(end->mapToItem(scene.root(), QPointF(end->width(), 0)).x(), 300.0);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
