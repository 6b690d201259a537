#include "widgets/soft_shadow.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace zivazivu {
namespace {

// The shadow of a 120 px square in the middle of a transparent image.
QImage shadowOfSquare(double sigma, double opacity) {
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
            EXPECT_NEAR(alphaAt(image, x, 200), 0.8 * normalBelow((x + 0.5 - 140) / sigma), 0.03);
        }
        if (sigma < 20) {
            EXPECT_NEAR(alphaAt(image, 200, 200), 0.8, 0.01);
        }
        EXPECT_EQ(alphaAt(image, static_cast<int>(140 - 3.5 * sigma), 200), 0.0);
        double mass = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                mass += alphaAt(image, x, y);
        EXPECT_NEAR(mass, 0.8 * 120 * 120, 0.01 * 0.8 * 120 * 120);
    }
}

TEST(SoftShadow, KeepsTheColourAndDrawsNothingForAnEmptyShape) {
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

} // namespace
} // namespace zivazivu
