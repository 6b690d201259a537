// The soft shadow drawn by the window: a hollow shadow under an opaque box
// looks the same as the whole one, at sizes that stretch its picture and at
// sizes that do not, and a shadow shows the look it was given last.
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::SceneWindow;

namespace {

// The same opaque card twice, side by side on a patterned ground: its
// shadow whole on the left, hollow on the right.
const QByteArray kCards = zivazivu::testing::mirroredScene({"Zivazivu.Widgets"}, R"(
    property real cardWidth: 40
    property real cardHeight: 40
    property real shade: 0.35

    Grid {
        anchors.fill: parent
        columns: 40
        Repeater {
            model: 40 * 30
            Rectangle {
                required property int index
                width: 20
                height: 20
                color: (index + Math.floor(index / 40)) % 2 ? "#dde6fa" : "#f7e0d2"
            }
        }
    }

    Repeater {
        model: [false, true]

        Rectangle {
            required property int index
            required property bool modelData

            x: 60 + index * 400
            y: 60
            width: parent.cardWidth
            height: parent.cardHeight
            radius: 18
            color: "#f4f4f6"

            SoftShadow {
                radius: 18
                blur: 24
                offsetY: 8
                color: Qt.rgba(0.05, 0.07, 0.12, parent.parent.shade)
                hollow: parent.modelData
            }
        }
    }
)");

int worstDifference(const QImage& image, int shift) {
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + shift < image.width() && x < shift; ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = image.pixel(x + shift, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return worst;
}

class SoftShadowWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    SceneWindow scene;
};

TEST_F(SoftShadowWindow, AHollowShadowUnderAnOpaqueCardLooksLikeTheWholeOne) {
    // Too small to stretch, stretched one way, stretched both ways.
    for (const QSize card : {QSize(60, 50), QSize(280, 60), QSize(280, 420)}) {
        SCOPED_TRACE(card.width());
        SCOPED_TRACE(card.height());
        ASSERT_NO_FATAL_FAILURE(
            scene.open(kCards, {800, 600},
                       {{u"cardWidth"_s, card.width()}, {u"cardHeight"_s, card.height()}}));
        scene.settle();
        const QImage image = zivazivu::testing::captureWindow(scene.view());
        ASSERT_FALSE(image.isNull());
        // The shadow shows below the card, darker than the ground there.
        const QColor ground = image.pixelColor(60 + card.width() / 2, 60 + card.height() + 80);
        const QColor shaded = image.pixelColor(60 + card.width() / 2, 60 + card.height() + 6);
        EXPECT_LT(shaded.lightness(), ground.lightness() - 8);
        EXPECT_LE(worstDifference(image, 400), 2);
        scene.close();
    }
}

// The picture is asked for as soon as the look changes, ahead of the frame
// that draws it: each frame still draws the look of its own time.
TEST_F(SoftShadowWindow, ShowsTheLookItWasGivenLast) {
    ASSERT_NO_FATAL_FAILURE(scene.open(
        kCards, {800, 600}, {{u"cardWidth"_s, 280}, {u"cardHeight"_s, 60}, {u"shade"_s, 0}}));
    const auto lightness = [this](double shade) {
        scene.root()->setProperty("shade", shade);
        scene.settle();
        const QImage image = zivazivu::testing::captureWindow(scene.view());
        return image.pixelColor(60 + 140, 60 + 60 + 6).lightness();
    };
    const int ground = lightness(0);
    const int light = lightness(0.2);
    const int dark = lightness(0.6);
    EXPECT_LT(light, ground - 4);
    EXPECT_LT(dark, light - 8);
    EXPECT_EQ(lightness(0.2), light);
    EXPECT_EQ(lightness(0), ground);
}

} // namespace
