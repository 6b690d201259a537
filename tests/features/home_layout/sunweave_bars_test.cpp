// The insight tile's bar chart.
#include "features/home_layout/sunweave_bars.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

TEST(SunweaveBars, BarsShareTheWidthAndStandOnTheBottom) {
    // Two gaps of 4 leave 100 of the 108 for three bars. Heights scale to the largest value, so 2
    // of 4 fills half of 50.
    const std::vector<QRectF> bars = sunweaveBarsGeometry({0, 2, 4}, 108, 50);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_DOUBLE_EQ(bars[0].width(), 100.0 / 3);
    EXPECT_DOUBLE_EQ(bars[1].left(), 100.0 / 3 + 4);
    EXPECT_DOUBLE_EQ(bars[0].height(), 3); // a stub for 0
    EXPECT_DOUBLE_EQ(bars[1].height(), 25);
    EXPECT_DOUBLE_EQ(bars[2].height(), 50);
    for (const QRectF& bar : bars)
        EXPECT_DOUBLE_EQ(bar.bottom(), 50);
}

TEST(SunweaveBars, NothingToDrawWithoutAValueAboveZero) {
    // Without a positive maximum there is nothing to scale by, so the result is empty rather than
    // a row of stubs.
    EXPECT_TRUE(sunweaveBarsGeometry({0, 0, 0}, 100, 50).empty());
    EXPECT_TRUE(sunweaveBarsGeometry({-2, 0}, 100, 50).empty());
    EXPECT_TRUE(sunweaveBarsGeometry({}, 100, 50).empty());
}

} // namespace
