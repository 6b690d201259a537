// The kit's spinner draws across the size its place gives it, in the colour
// given: a spinner drawn as a dot in the text colour reads as a speck of dirt
// on a filled save button, not as work going on.
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace zivazivu::testing;

namespace {

const QByteArray kSpinners = R"(
import QtQuick
import Zivazivu.Widgets

Rectangle {
    color: "white"

    Row {
        x: 10
        y: 10
        spacing: 20

        Repeater {
            model: [16, 22, 28]

            KitBusyIndicator {
                required property int modelData
                objectName: "spinner" + modelData
                width: modelData
                height: modelData
                running: true
                color: "#0000ff"
            }
        }
    }
}
)";

// The bounding box of the pixels inside `box` that are clearly blue.
QRect paintedBlue(const QImage& image, QRect box) {
    QRect painted;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.blue() - pixel.red() > 96)
                painted |= QRect(x, y, 1, 1);
        }
    }
    return painted;
}

TEST(KitBusyIndicatorWindow, FillsItsSizeInItsColour) {
    ManualAnimationDriver::useBasicRenderLoop();
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(scene.open(kSpinners, {200, 60}));
    scene.settle(1s);
    const QImage shown = scene.view().grabWindow();
    ASSERT_FALSE(shown.isNull());
    const qreal ratio = shown.devicePixelRatio();
    for (int size : {16, 22, 28}) {
        QQuickItem* spinner = findSceneItem(scene.view(), QStringLiteral("spinner%1").arg(size));
        ASSERT_TRUE(spinner);
        const QRectF box =
            spinner->mapRectToScene(QRectF(0, 0, spinner->width(), spinner->height()));
        const QRect pixels(QPointF(box.topLeft() * ratio).toPoint(),
                           QPointF(box.bottomRight() * ratio).toPoint() - QPoint(1, 1));
        const QRect painted = paintedBlue(shown, pixels);
        EXPECT_GE(painted.width(), pixels.width() * 0.7) << size << " px";
        EXPECT_GE(painted.height(), pixels.height() * 0.7) << size << " px";
    }
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
