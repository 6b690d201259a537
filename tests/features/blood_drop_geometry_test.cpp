// The drop's shapes: its outline, the waves on the liquid, the bubbles and
// the tilted ring round it.
#include "features/blood_type/blood_drop_geometry.h"

#include <QLineF>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using zivazivu::BloodDropGeometry;

namespace {

// Holds the drop's geometry to numbers worked out here from its width w and fill level: the drop
// is 1.28 * w tall, and the liquid's surface lies at 1.28 * w * (1 - level), with y growing
// downwards. The outline, wave, liquid and ring come from static functions of w, so their tests
// need no object. The bubbles come from a BloodDropGeometry instance, whose level and phase are
// set before they are read.
constexpr double kPi = std::numbers::pi;

class BloodDropOutline : public ::testing::TestWithParam<double> {};

TEST_P(BloodDropOutline, PointsUpFromTheTopCentre) {
    const double w = GetParam();
    const QPolygonF outline = BloodDropGeometry::dropPath(w).toFillPolygon();
    const QPointF top = *std::min_element(outline.begin(), outline.end(),
                                          [](QPointF a, QPointF b) { return a.y() < b.y(); });
    EXPECT_NEAR(top.x(), w / 2, 1e-9);
    EXPECT_NEAR(top.y(), 0, 1e-9);
    const QRectF bounds = outline.boundingRect();
    EXPECT_NEAR(bounds.width(), w, 0.01);
    EXPECT_NEAR(bounds.height(), 1.28 * w, 0.01);
}

TEST_P(BloodDropOutline, EndsInAHalfCircleOfHalfTheWidth) {
    const double w = GetParam();
    const double r = w / 2;
    // For w = 132 the radius is 66 and the drop is 168.96 tall, so the centre sits at (66, 102.96)
    // and the circle touches the bottom edge.
    const QPointF centre(r, 1.28 * w - r);
    const QPolygonF outline = BloodDropGeometry::dropPath(w).toFillPolygon();
    int below = 0;
    for (const QPointF& p : outline) {
        // Points above the centre belong to the tapering sides, whose distance from it is not r;
        // the 0.01 keeps the joints out as well.
        if (p.y() <= centre.y() + 0.01)
            continue;
        ++below;
        EXPECT_NEAR(QLineF(centre, p).length(), r, 0.01 * r) << p.x() << "," << p.y();
    }
    // Without enough points below the centre the loop would prove nothing.
    EXPECT_GT(below, 8);
}

INSTANTIATE_TEST_SUITE_P(Widths, BloodDropOutline, ::testing::Values(132.0, 80.0, 200.0));

struct WaveCase {
    double level;
    double amplitude;
};

class BloodDropWave : public ::testing::TestWithParam<WaveCase> {};

TEST_P(BloodDropWave, RisesHigherTheEmptierTheDrop) {
    const WaveCase& c = GetParam();
    const double w = 132;
    // The wave grows by 3 px from a full drop to an empty one, 4 + 3 * (1 - level): level 0.5
    // gives 5.5.
    EXPECT_DOUBLE_EQ(BloodDropGeometry::waveAmplitude(c.level), c.amplitude);
    const double surface = 1.28 * w * (1 - c.level);
    for (const double phase : {0.0, 1.0, 4.0}) {
        const QPolygonF wave = BloodDropGeometry::wave(w, c.level, phase, 0);
        const auto [low, high] = std::minmax_element(
            wave.begin(), wave.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
        // high has the largest y, so it is the trough on screen and low is the crest. The sampled
        // points may miss the exact extremes, hence the 5 % tolerance.
        EXPECT_NEAR(high->y() - surface, c.amplitude, 0.05 * c.amplitude);
        EXPECT_NEAR(surface - low->y(), c.amplitude, 0.05 * c.amplitude);
        // One period across the width: both ends at the same height.
        EXPECT_DOUBLE_EQ(wave.first().x(), 0);
        EXPECT_DOUBLE_EQ(wave.last().x(), w);
        EXPECT_NEAR(wave.first().y(), wave.last().y(), 1e-9);
    }
}

TEST_P(BloodDropWave, TheLiquidStaysInsideTheDropUnderItsSurface) {
    const WaveCase& c = GetParam();
    const double w = 132;
    const QPainterPath drop = BloodDropGeometry::dropPath(w);
    const double surface = 1.28 * w * (1 - c.level);
    const QPolygonF liquid = BloodDropGeometry::liquid(w, c.level, 2.0, 0);
    ASSERT_FALSE(liquid.isEmpty());
    for (const QPointF& p : liquid) {
        EXPECT_GE(p.y(), surface - c.amplitude - 0.01);
        // On or inside the outline: a point nudged toward the drop's middle
        // lies in it.
        const QPointF inward = p + (QPointF(w / 2, 0.8 * w) - p) * 0.02;
        EXPECT_TRUE(drop.contains(inward)) << p.x() << "," << p.y();
    }
}

// The levels are the fills the sheet uses: 0.14 with nothing chosen, 0.5 with one half, 0.88 with
// a whole code and 1.0 once saved.
INSTANTIATE_TEST_SUITE_P(Levels, BloodDropWave,
                         ::testing::Values(WaveCase{0.14, 4 + 3 * 0.86}, WaveCase{0.5, 5.5},
                                           WaveCase{0.88, 4 + 3 * 0.12}, WaveCase{1.0, 4}));

TEST(BloodDropWave, TheBackWaveRunsBehindTheFront) {
    const QPolygonF front = BloodDropGeometry::wave(132, 0.5, 0.3, 0);
    const QPolygonF back = BloodDropGeometry::wave(132, 0.5, 0.3 + 0.8 * kPi, 0);
    // The shift counts as added phase: phase 0.3 with kBackShift gives the same points as an
    // unshifted wave at 0.3 + 0.8 * pi, about 2.81.
    EXPECT_EQ(BloodDropGeometry::wave(132, 0.5, 0.3, BloodDropGeometry::kBackShift), back);
    EXPECT_NE(front, back);
}

TEST(BloodDropBubbles, VanishSixPixelsUnderTheSurface) {
    BloodDropGeometry geometry;
    for (const double level : {0.14, 0.5, 0.88}) {
        geometry.setLevel(level);
        const double surface = geometry.dropHeight() * (1 - level);
        double highest = geometry.dropHeight();
        for (int step = 0; step < 60; ++step) {
            geometry.setPhase(2 * kPi * step / 60);
            const QVariantList bubbles = geometry.bubbles();
            ASSERT_EQ(bubbles.size(), 5);
            for (const QVariant& bubble : bubbles) {
                const QRectF bounds = bubble.toRectF();
                // The limit holds for a bubble's centre; its upper edge may pass it.
                EXPECT_GE(bounds.center().y(), surface + 6 - 1e-9);
                EXPECT_LT(bounds.bottom(), geometry.dropHeight());
                highest = std::min(highest, bounds.center().y());
            }
        }
        // They do rise all the way up to there.
        EXPECT_LT(highest, surface + 6 + 0.05 * geometry.dropHeight()) << level;
    }
}

TEST(BloodDropRing, IsTiltedAcrossTheDrop) {
    const double w = 132;
    const QPointF right = BloodDropGeometry::ringPoint(w, 0);
    const QPointF left = BloodDropGeometry::ringPoint(w, kPi);
    const QPointF near = BloodDropGeometry::ringPoint(w, kPi / 2);
    const QPointF far = BloodDropGeometry::ringPoint(w, 3 * kPi / 2);
    // Opposite angles give the two ends of an axis: at w = 132 the long one measures 126.72 and
    // the short one a quarter of it, 31.68.
    EXPECT_NEAR(QLineF(left, right).length(), 0.96 * w, 1e-9);
    EXPECT_NEAR(QLineF(far, near).length(), 0.96 * w / 4, 1e-9);
    // With y pointing down, a negative angle lifts the right end above the left one.
    EXPECT_NEAR(std::atan2(right.y() - left.y(), right.x() - left.x()), -0.22, 1e-9);
    EXPECT_NEAR((left.x() + right.x()) / 2, w / 2, 1e-9);
}

TEST(BloodDropRing, SplitsIntoABackAndAFrontHalf) {
    const double w = 132;
    const QPointF centre = BloodDropGeometry::ringCentreOf(w);
    // The short axis as a unit vector: (0, 1) turned by the ring's -0.22 radians, about (0.22,
    // 0.98). The dot product with it is positive on the front half, negative on the back one and
    // zero at the ends of the long axis, which is why both halves are allowed 1e-6.
    const QPointF tiltedDown(-std::sin(-0.22), std::cos(-0.22));
    for (const bool front : {false, true}) {
        const QPolygonF band = BloodDropGeometry::ringBand(w, front);
        ASSERT_GT(band.size(), 10);
        EXPECT_EQ(band.first(), band.last());
        for (const QPointF& p : band) {
            const QPointF d = p - centre;
            const double towardViewer = d.x() * tiltedDown.x() + d.y() * tiltedDown.y();
            if (front)
                EXPECT_GE(towardViewer, -1e-6);
            else
                EXPECT_LE(towardViewer, 1e-6);
        }
    }
}

} // namespace
