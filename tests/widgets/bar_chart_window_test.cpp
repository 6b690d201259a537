// The health screens' bar chart in a real window: each bar's label is drawn
// whole under it, as tall as the same words set in a text of the same font,
// in Arabic too, whose lines stand taller than Latin ones.
#include "support/arabic_fallback.h"
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// The height of the clearly red pixels inside `box`: the labels' ink.
int inkHeight(const QImage& image, const QRect& box) {
    int top = -1;
    int bottom = -1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() - pixel.blue() > 96 && pixel.red() - pixel.green() > 96) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

QRect pixelsOf(QQuickItem* item, qreal ratio) {
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return {QPointF(box.topLeft() * ratio).toPoint(),
            QPointF(box.bottomRight() * ratio).toPoint() - QPoint(1, 1)};
}

class BarChartWindow : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
};

TEST_P(BarChartWindow, EachLabelIsDrawnWholeUnderItsBar) {
    const ArabicFallback arabic;
    const QByteArray label = GetParam();
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(scene.open(mirroredScene({"Zivazivu.Widgets"}, R"(
        property string label
        BarChart {
            objectName: "chart"
            x: 20; y: 20; width: 120
            color: "#0000ff"
            labelColor: "#ff0000"
            points: [{label: parent.label, value: 6, highlight: false}]
        }
        Text {
            objectName: "sameWords"
            x: 20; y: 140
            text: parent.label
            font.pixelSize: 9
            color: "#ff0000"
        })"),
                                       {200, 200}, {{u"label"_s, QString::fromUtf8(label)}}));
    scene.settle();
    QQuickItem* chart = findSceneItem(scene.view(), u"chart"_s);
    QQuickItem* words = findSceneItem(scene.view(), u"sameWords"_s);
    ASSERT_TRUE(chart && words);
    const QImage shown = scene.view().grabWindow();
    ASSERT_FALSE(shown.isNull());
    const qreal ratio = shown.devicePixelRatio();
    const int whole = inkHeight(shown, pixelsOf(words, ratio));
    ASSERT_GT(whole, 0);
    EXPECT_NEAR(inkHeight(shown, pixelsOf(chart, ratio)), whole, 1) << label.constData();
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Labels, BarChartWindow,
                         ::testing::Values("الأربعاء", "الخميس", "Mi.", "Joi"));

} // namespace
