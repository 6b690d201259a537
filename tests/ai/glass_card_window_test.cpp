// A glass card far taller than the window, as a long answer is, frosts every
// pixel of it that shows, whether it blurs its own part of the backdrop or
// shows its part of the shared blurred picture, while it draws its glass no
// further than the backdrop reaches and the blur beyond it.
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::SceneWindow;

namespace {

// A checkered sky, its blurred picture, and a card 2,400 px tall whose top
// lies `shift` px above the window, scrolled there as a list carries it.
const QByteArray kScene = zivazivu::testing::mirroredScene({"Zivazivu.Ai"}, R"(
    property real shift: 900
    property bool shared: false

    Grid {
        id: sky

        anchors.fill: parent
        columns: 20
        Repeater {
            model: 20 * 15
            Rectangle {
                required property int index
                width: 40
                height: 40
                color: (index + Math.floor(index / 20)) % 2 ? "#1b2a8a" : "#f0c040"
            }
        }
    }

    FrostedBackdrop {
        id: skyFrost

        anchors.fill: sky
        source: sky
    }

    Flickable {
        id: list

        anchors.fill: parent
        contentHeight: 2400
        contentY: parent.shift

        GlassCard {
            objectName: "card"
            x: 200
            width: 400
            height: 2400
            backdrop: sky
            backdropShift: list.contentY
            frost: list.parent.shared ? skyFrost : null
        }
    }
)");

// The largest step between neighbours 20 px apart along each row, inside
// the card's straight middle: the checker's own step where it is not frosted.
int roughest(const QImage& image) {
    int worst = 0;
    for (int y = 10; y + 20 < image.height() - 10; y += 5) {
        for (int x = 260; x + 20 < 540; x += 5) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = image.pixel(x + 20, y + 20);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return worst;
}

class GlassCardWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    SceneWindow scene;
};

TEST_F(GlassCardWindow, ATallCardFrostsAllThatShowsAndDrawsNoFurther) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kScene, {800, 600}));
    QQuickItem* card = scene.root()->findChild<QQuickItem*>(u"card"_s);
    ASSERT_NE(card, nullptr);
    const struct {
        const char* name;
        double shift;
        bool shared;
    } cases[] = {
        {"its own blur, the middle shown", 900, false},
        {"the shared picture, the middle shown", 900, true},
        {"its own blur, near its top", 40, false},
        {"the shared picture, near its bottom", 1760, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene.root()->setProperty("shift", c.shift);
        scene.root()->setProperty("shared", c.shared);
        scene.settle();
        const QImage image = zivazivu::testing::captureWindow(scene.view());
        ASSERT_FALSE(image.isNull());
        // Unfrosted, the checker steps by 213; frosted, by about 60.
        EXPECT_LT(roughest(image), 100) << "the checker shows through unfrosted";
        const double top = card->property("glassTop").toDouble();
        const double bottom = card->property("glassBottom").toDouble();
        EXPECT_LE(top, std::max(0.0, c.shift - 54));
        EXPECT_GE(bottom, std::min(2400.0, c.shift + 600 + 54));
        EXPECT_LE(bottom - top, 600 + 2 * 54) << "the glass reaches past the blur";
    }
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
