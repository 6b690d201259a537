// The photo viewer in a real window: the photo flies in from the thumbnail
// that opened it, and the wheel zooms it only between one and five times.
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace zivazivu::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The photo's address is a required property and must be supplied when the scene is created.
// open() hands the viewer the thumbnail as the place to fly from.
const QByteArray kScene = R"(
import QtQuick
import Zivazivu.Features.Symptoms

Item {
    id: root
    required property string photo
    function open(): void { viewer.show(root.photo, thumb) }
    Rectangle { id: thumb; x: 40; y: 600; width: 84; height: 84 }
    PhotoViewer { id: viewer; objectName: "viewer" }
}
)";

// Maps the whole rectangle and not just the position, so scaling on the way to the scene is
// counted.
QPointF centreOf(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).center();
}

class PhotoViewerWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // Leaves each test with the viewer opened and the picture loaded, but the flight still at its
    // start.
    void SetUp() override {
        QImage image(1200, 800, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(u"photo.png"_s);
        ASSERT_TRUE(image.save(path));
        ASSERT_NO_FATAL_FAILURE(
            scene.open(kScene, {1000, 800}, {{u"photo"_s, QUrl::fromLocalFile(path).toString()}}));
        ASSERT_TRUE(QMetaObject::invokeMethod(scene.root(), "open"));
        QObject* viewer = scene.root()->findChild<QObject*>(u"viewer"_s);
        ASSERT_TRUE(scene.settleUntil([&] { return viewer->property("opened").toBool(); }));
        photo = findSceneItem(scene.view(), u"viewerPhoto"_s);
        ASSERT_TRUE(photo);
        // The animations stand still meanwhile: the flight has not begun.
        ASSERT_TRUE(QTest::qWaitFor([&] { return photo->property("status").toInt() == 1; }));
    }

    // One notch is 120 units of wheel angle, so wheel(-3) sends -360 in a single event, aimed at
    // the middle of the 1000 by 800 window.
    void wheel(int notches) {
        const QPointF at(500, 400);
        QWheelEvent event(at, scene.view().mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(&scene.view(), &event);
    }

    // Declared before the scene, so the picture's folder is removed only after the scene has gone.
    QTemporaryDir folder;
    SceneWindow scene;
    QQuickItem* photo = nullptr;
};

TEST_F(PhotoViewerWindow, ThePhotoFliesInFromItsThumbnail) {
    // The thumbnail's corner plus half its 84 px side: (82, 642).
    const QPointF thumb(40 + 42, 600 + 42);
    EXPECT_LT(QLineF(centreOf(photo), thumb).length(), 2);
    EXPECT_LT(photo->mapRectToScene(QRectF(0, 0, photo->width(), photo->height())).width(), 200);
    scene.settle(1s);
    EXPECT_LT(QLineF(centreOf(photo), QPointF(500, 400)).length(), 1);
    // The 1200 by 800 picture is limited by the width: at 1000 across it is about 667 high, which
    // fits into 800.
    EXPECT_NEAR(photo->mapRectToScene(QRectF(0, 0, photo->width(), photo->height())).width(), 1000,
                1);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(PhotoViewerWindow, TheWheelZoomsBetweenOneAndFiveTimes) {
    scene.settle(1s);
    // Each notch multiplies by 1.2, and the scale carries over from step to step. Three notches
    // back from 1.2 would give 0.69 and stop at 1, twenty forward would give about 38 and stop at
    // 5. Two back from there give 5 / 1.44, so turns beyond the limit are not saved up.
    const struct {
        int notches;
        double scale;
    } steps[] = {{1, 1.2}, {-3, 1.0}, {20, 5.0}, {1, 5.0}, {-2, 5.0 / 1.44}, {-40, 1.0}};
    for (const auto& step : steps) {
        wheel(step.notches);
        EXPECT_NEAR(photo->scale(), step.scale, 1e-6) << step.notches;
    }
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
