// A health screen scrolled to its end: what scrolls stays inside the screen,
// and the last item stands clear of the floating add button.
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace zivazivu::testing;

namespace {

// Opens a scaffold holding more than it can show, sets its list's contentY to the far end, and
// checks the settled scene in two ways: by counting red pixels in a grabbed picture, and by
// comparing the boxes of the last item and the add button in scene coordinates. Both checks mean
// something only after the scroll has been set and settled.
const QByteArray kScreen = R"(
import QtQuick
import Zivazivu.Widgets

Rectangle {
    color: "white"

    HealthScreenScaffold {
        objectName: "scaffold"
        y: 100
        width: 600
        height: 400
        addable: true
        addLabel: "Add"

        Rectangle { implicitHeight: 160; color: "red" }
        Rectangle { implicitHeight: 160; color: "red" }
        Rectangle { implicitHeight: 160; color: "red" }
        Rectangle { objectName: "last"; implicitHeight: 160; color: "red" }
    }
}
)";

TEST(HealthScreenScaffoldWindow, ScrolledToItsEndItKeepsToItsBoxAndClearOfTheAddButton) {
    ManualAnimationDriver::useBasicRenderLoop();
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(scene.open(kScreen, {600, 500}));
    scene.settle(1s);
    QQuickItem* scaffold = findSceneItem(scene.view(), QStringLiteral("scaffold"));
    ASSERT_TRUE(scaffold);
    // The list is reached by position: it has to stay the scaffold's first child, and value(0)
    // gives null rather than failing when there are no children.
    QQuickItem* list = scaffold->childItems().value(0);
    ASSERT_TRUE(list && list->inherits("QQuickFlickable"));
    const qreal end = list->property("contentHeight").toReal() - list->height();
    // The four items alone take 4 × 160 = 640 in a scaffold 400 high. With nothing to scroll, the
    // checks below would say nothing about the end of the list.
    ASSERT_GT(end, 0);
    list->setProperty("contentY", end);
    scene.settle(1s);

    const QImage shown = scene.view().grabWindow();
    int redAbove = 0;
    // The scaffold starts at y 100, so rows 0 to 99 show the white background, and a red sample
    // there is an item drawn past the top edge.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < shown.width(); x += 4)
            redAbove += shown.pixelColor(x, y) == QColor(Qt::red);
    }
    EXPECT_EQ(redAbove, 0)
        << "the items scrolled out of the screen are not drawn over what is above it";

    QQuickItem* last = findSceneItem(scene.view(), QStringLiteral("last"));
    const std::vector<QQuickItem*> fabs = shownSceneItemsOf(scene.view().contentItem(), "AddFab");
    ASSERT_TRUE(last);
    ASSERT_EQ(fabs.size(), 1u);
    const QRectF lastBox = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    const QRectF fabBox =
        fabs[0]->mapRectToScene(QRectF(0, 0, fabs[0]->width(), fabs[0]->height()));
    EXPECT_LE(lastBox.bottom(), fabBox.top()) << "the add button covers none of the last item";
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
