/*
 * Checks the blurred shadows in two steps. The shadow of a square is first compared with the
 * normal distribution, by its profile across one edge and by its total alpha. paintBlurredShape(),
 * tested that way, then serves as the reference for paintBlurredRoundedRect(), which must give the
 * same pixels for many boxes and transforms. The drawing goes onto transparent images, so the
 * alpha read back is that of the shadow alone.
 */
#include "widgets/soft_shadow.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zivazivu {
namespace {

// The shadow of a 120 px square in the middle of a transparent image.
QImage shadowOfSquare(double sigma, double opacity) {
    // The square leaves 140 px free on each side. The widest blur tested, sigma 24, is expected to
    // end within 3.5 * 24 = 84 px, so no part of it is cut off, which the sum of all alpha relies
    // on.
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPainterPath square;
    square.addRect(140, 140, 120, 120);
    QColor color(20, 30, 40);
    color.setAlphaF(opacity);
    paintBlurredShape(painter, square, color, sigma);
    return image;
}

double alphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) / 255.0;
}

// The normal distribution's share below z, which a blurred straight edge
// follows across it.
double normalBelow(double z) {
    // Gives 0.5 at z = 0, on the edge itself, and about 0.84 one sigma inside it.
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

TEST(SoftShadow, FollowsTheNormalBlurAcrossAnEdgeAndKeepsTheShapesMass) {
    for (const double sigma : {2.0, 6.5, 12.0, 24.0}) {
        SCOPED_TRACE(sigma);
        const QImage image = shadowOfSquare(sigma, 0.8);
        // Across the middle of the left edge at x = 140, and at the centre.
        for (const double z : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
            SCOPED_TRACE(z);
            const int x = static_cast<int>(std::lround(140 + z * sigma));
            // The expected value is taken at the pixel's centre and from the rounded x, not from
            // z. For sigma 6.5 and z = 1, x is 147 and the distance 7.5 / 6.5 = 1.15 sigma, which
            // gives 0.8 * 0.876 = 0.70.
            EXPECT_NEAR(alphaAt(image, x, 200), 0.8 * normalBelow((x + 0.5 - 140) / sigma), 0.03);
        }
        // The centre is 60 px from each edge. At sigma 24 that is just 2.5 sigma, where the blur
        // already thins the middle to about 0.78, outside the tolerance of 0.01.
        if (sigma < 20) {
            EXPECT_NEAR(alphaAt(image, 200, 200), 0.8, 0.01);
        }
        // At 3.5 sigma the normal share is about 0.0002, far less than half a step of 8-bit alpha,
        // so the pixel must be exactly clear.
        EXPECT_EQ(alphaAt(image, static_cast<int>(140 - 3.5 * sigma), 200), 0.0);
        double mass = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                mass += alphaAt(image, x, y);
        // A blur spreads alpha but neither adds nor loses any: the sum stays the opacity times the
        // area, 0.8 * 14400 = 11520, within one percent.
        EXPECT_NEAR(mass, 0.8 * 120 * 120, 0.01 * 0.8 * 120 * 120);
    }
}

TEST(SoftShadow, KeepsTheColourAndDrawsNothingForAnEmptyShape) {
    // Full opacity lets the colour be compared exactly: the image stores premultiplied channels,
    // and with a lower alpha reading them back would round.
    const QImage image = shadowOfSquare(6, 1.0);
    const QRgb inside = image.pixel(200, 200);
    EXPECT_EQ(qRed(inside), 20);
    EXPECT_EQ(qGreen(inside), 30);
    EXPECT_EQ(qBlue(inside), 40);

    QImage blank(50, 50, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QPainter painter(&blank);
    paintBlurredShape(painter, QPainterPath(), Qt::black, 4);
    painter.end();
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(blank.pixel(x, y), 0u);
}

struct RoundedCase {
    const char* name;
    QRectF box;
    double radius;
    double sigma;
    QTransform transform;
};

// The largest difference of any channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    // Expects images of one size, as it walks the first and reads the second at the same places.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                          std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

TEST(SoftShadow, ARoundedRectanglesShadowIsTheShapesShadowAtAnySize) {
    // The second entry has to stay behind the first, whose blur it is meant to reuse. The
    // dense-screen box, doubled by its transform, covers the same 600 by 420 pixels at 40, 30 as
    // the first card, but with a corner radius of 28.
    const RoundedCase cases[] = {
        {"a card", {40, 30, 600, 420}, 14, 8.6, {}},
        // Alike but for whole pixels of place and length, so it takes the
        // first card's blur.
        {"the card again, lower and taller", {40, 32, 600, 455}, 14, 8.6, {}},
        {"off the pixel grid", {40.3, 30.7, 599.45, 420.2}, 14, 8.6, {}},
        {"square corners", {40, 30, 300, 200}, 0, 3, {}},
        {"wide and low", {40, 60, 700, 50}, 10, 4, {}},
        {"smaller than its blur", {60, 60, 40, 30}, 12, 8.6, {}},
        {"scaled for a dense screen", {20, 15, 300, 210}, 14, 17.2, QTransform::fromScale(2, 2)},
        {"moved", {0, 0, 400, 300}, 18, 6, QTransform::fromTranslate(31.5, 22.25)},
        {"scaled unlike on the axes", {20, 20, 300, 200}, 14, 6, QTransform::fromScale(1.5, 1)},
        {"turned", {150, 20, 300, 200}, 14, 6, QTransform().rotate(20)},
    };
    QColor color(20, 30, 40);
    color.setAlphaF(0.35);
    for (const RoundedCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage expected(760, 560, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QImage painted = expected;
        {
            // Each painter lives in a block of its own, so it has finished with its image before
            // the two are compared.
            QPainter painter(&expected);
            painter.setTransform(c.transform);
            QPainterPath shape;
            shape.addRoundedRect(c.box, c.radius, c.radius);
            paintBlurredShape(painter, shape, color, c.sigma);
        }
        {
            QPainter painter(&painted);
            painter.setTransform(c.transform);
            paintBlurredRoundedRect(painter, c.box, c.radius, color, c.sigma);
        }
        EXPECT_LE(largestDifference(expected, painted), 1);
        // Two empty images would be equal too; the box's centre, taken through the transform, must
        // therefore carry some shadow.
        EXPECT_GT(qAlpha(painted.pixel(c.transform.map(c.box.center()).toPoint())), 0);
    }
}

} // namespace
} // namespace zivazivu
