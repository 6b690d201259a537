// The insight tile's line chart: its points, reference band and dashes.
#include "features/home_layout/sunweave_line.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// Checks the chart's geometry as plain numbers and, once, its painting by reading pixels back from
// an image. Both use a surface of 110 by 50 with a margin of 5, so x runs from 5 to 105, and y
// from 45 at the bottom of the value range up to 5 at its top. The expected coordinates are worked
// out from these sizes and that margin.
constexpr double kW = 110;
constexpr double kH = 50;

TEST(SunweaveLine, ASinglePointStandsAtTheRightMargin) {
    const SunweaveLineGeometry g = sunweaveLineGeometry({5.5}, std::nullopt, std::nullopt, kW, kH);
    ASSERT_EQ(g.points.size(), 1u);
    EXPECT_DOUBLE_EQ(g.points[0].x(), kW - 5);
    // min and max widened by 1 each side: the value sits in the middle.
    EXPECT_DOUBLE_EQ(g.points[0].y(), kH / 2);
    EXPECT_FALSE(g.band);
}

TEST(SunweaveLine, EqualValuesRunThroughTheMiddle) {
    const SunweaveLineGeometry g =
        sunweaveLineGeometry({3, 3, 3}, std::nullopt, std::nullopt, kW, kH);
    ASSERT_EQ(g.points.size(), 3u);
    EXPECT_DOUBLE_EQ(g.points[0].x(), 5);
    EXPECT_DOUBLE_EQ(g.points[1].x(), kW / 2);
    EXPECT_DOUBLE_EQ(g.points[2].x(), kW - 5);
    for (const QPointF& p : g.points)
        EXPECT_DOUBLE_EQ(p.y(), kH / 2);
}

TEST(SunweaveLine, OnlyAnUpperReferenceBandsFromZeroWithOneDash) {
    // Without a lower reference the range starts at 0, not at the smallest value: 4 sits halfway
    // up 0..8, at 45 - 0.5 * 40 = 25.
    const SunweaveLineGeometry g = sunweaveLineGeometry({4, 6}, std::nullopt, 8.0, kW, kH);
    ASSERT_TRUE(g.band);
    // The range is 0..8: the band covers the whole drawable height.
    EXPECT_DOUBLE_EQ(g.band->top(), 5);
    EXPECT_DOUBLE_EQ(g.band->bottom(), kH - 5);
    EXPECT_DOUBLE_EQ(g.band->width(), kW);
    ASSERT_EQ(g.dashedYs.size(), 1u);
    EXPECT_DOUBLE_EQ(g.dashedYs[0], 5);
    EXPECT_DOUBLE_EQ(g.points[0].y(), kH - 5 - 4.0 / 8 * (kH - 10));
}

TEST(SunweaveLine, BothReferencesWidenTheRangeAndDashUpperFirst) {
    const SunweaveLineGeometry g = sunweaveLineGeometry({7.1, 6.8, 5.5}, 7.0, 9.0, kW, kH);
    ASSERT_EQ(g.dashedYs.size(), 2u);
    // y grows downwards, so the upper reference has the smaller one: 9 lies at 5, and 7 at 45 -
    // 1.5 / 3.5 * 40, about 27.9.
    EXPECT_LT(g.dashedYs[0], g.dashedYs[1]);
    EXPECT_DOUBLE_EQ(g.dashedYs[0], 5); // 9 is the top of 5.5..9
    EXPECT_DOUBLE_EQ(g.points[2].y(), kH - 5);
}

TEST(SunweaveLine, TheLastPointIsPaintedInTheToneColour) {
    SunweaveLine line;
    line.setWidth(kW);
    line.setHeight(kH);
    line.setProperty("series", QVariantList{2, 4});
    line.setProperty("tone", QColor(0x25, 0x63, 0xEB));
    QImage image(int(kW), int(kH), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    line.paint(&painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(int(kW - 5), 5), QColor(0x25, 0x63, 0xEB));
    // The line passes through (55, 25); 15 pixels below it the image is still transparent, so the
    // area under the line is not filled.
    EXPECT_EQ(image.pixelColor(int(kW / 2), int(kH / 2) + 15).alpha(), 0);
}

} // namespace
