/*
 * Checks that a shadow built from a small picture and stretched patches looks like one painted at
 * full size. For each case shadowPatches() is asked first, since its pictureSize tells
 * paintShadowPicture() how large the picture must be; assembled() then lays out the patches, and
 * difference() compares the result with the whole shadow pixel by pixel. The hollow variant is
 * checked without painting, by counting how many patches cover each pixel.
 */
#include "widgets/shadow_patches.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace zivazivu {
namespace {

// The size is that of the whole picture, with the shape's margin on each side of the box: the page
// card's 1254 by 984 with a margin of 52 holds a box of 1150 by 880.
struct Case {
    const char* name;
    QSizeF size;
    ShadowShape shape;
};

// The page card, a small button, a wide and low bar and a card cast
// sideways: stretched both ways, not at all, and one way only.
const Case kCases[] = {
    {"page card", {1254, 984}, {18, 14.36, 0, 8, 52}},
    {"button", {60, 50}, {12, 4.0, 0, 2, 14}},
    {"bar", {900, 80}, {10, 6.3, 0, 3, 22}},
    {"sideways", {400, 300}, {8, 3.4, -5, 0, 16}},
};

const QColor kShade = QColor::fromRgbF(0.05f, 0.07f, 0.12f, 0.35f);

// The shadow put together from its picture and patches, as the window
// draws it: a stretched side repeats its one line.
QImage assembled(QSizeF size, const ShadowPatches& patches, const QImage& picture) {
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Source mode replaces pixels instead of blending them, so each patch arrives with the alpha
    // it has in the picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const ShadowPatch& patch : patches.patches) {
        QRectF source = patch.source;
        // A stretched patch has a source of no width or no height, which marks a line and holds no
        // pixels. Widening it by half a pixel each way makes it one pixel thick: a source at x =
        // 40 becomes 39.5 to 40.5.
        if (source.width() == 0)
            source.adjust(-0.5, 0, 0.5, 0);
        if (source.height() == 0)
            source.adjust(0, -0.5, 0, 0.5);
        painter.drawImage(patch.target, picture, source);
    }
    return image;
}

// Takes the largest gap of the four channels, not a sum, so that a limit of 1 means no channel is
// off by more than one step.
int difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

TEST(ShadowPatches, PutTogetherTheSameShadowAsOnePictureOfTheWholeSize) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QImage whole = paintShadowPicture(c.size, c.shape, kShade, 1);
        const ShadowPatches patches = shadowPatches(c.size, c.shape, false);
        const QImage picture = paintShadowPicture(patches.pictureSize, c.shape, kShade, 1);
        const QImage built = assembled(c.size, patches, picture);
        int worst = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                worst = std::max(worst, difference(whole.pixel(x, y), built.pixel(x, y)));
        EXPECT_LE(worst, 1);
        // Two blank images would also match, so the shadow must be visible halfway into the top
        // margin; for the page card that is the pixel at 627, 26.
        EXPECT_GT(qAlpha(whole.pixel(int(c.size.width() / 2), int(c.shape.margin / 2))), 0)
            << "the case casts no shadow to compare";
    }
}

TEST(ShadowPatches, StretchAPictureOfTheShadowsShapeNotOfTheItemsSize) {
    const ShadowShape card{18, 14.36, 0, 8, 52};
    const ShadowPatches small = shadowPatches({700, 500}, card, false);
    const ShadowPatches large = shadowPatches({2400, 1500}, card, false);
    // The picture depends on the shape alone once the item is large enough to stretch, so items of
    // different sizes can use the same one.
    EXPECT_EQ(small.pictureSize, large.pictureSize);
    EXPECT_LT(small.pictureSize.width(), 700);
    EXPECT_LT(small.pictureSize.height(), 500);
    // Too small to stretch: the picture is the item.
    EXPECT_EQ(shadowPatches({60, 50}, {12, 4.0, 0, 2, 14}, false).pictureSize, QSizeF(60, 50));
}

TEST(ShadowPatches, AHollowShadowLeavesOutOnlyWhatItsBoxCoversAndCoversTheRestOnce) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QSize size = c.size.toSize();
        const ShadowPatches patches = shadowPatches(c.size, c.shape, true);
        // One byte per pixel serves as a counter of the patches that cover it.
        QImage covered(size, QImage::Format_Grayscale8);
        covered.fill(0);
        for (const ShadowPatch& patch : patches.patches) {
            const QRect area = patch.target.toRect();
            // QRect's bottom() and right() name the last row and column inside the rectangle,
            // hence the inclusive loops.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    covered.scanLine(y)[x] += 1;
        }
        // The box inset by its radius, which the opaque box hides.
        const double inset = c.shape.margin + c.shape.radius;
        const QRectF hidden(inset, inset, c.size.width() - 2 * inset, c.size.height() - 2 * inset);
        qsizetype left = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const int times = covered.constScanLine(y)[x];
                // Pixels are judged by their centres. Outside the hidden area exactly one patch
                // must cover each: none leaves a hole, and two would darken a translucent shadow.
                if (!hidden.contains(QPointF(x + 0.5, y + 0.5)))
                    ASSERT_EQ(times, 1) << x << "," << y;
                else
                    left += times == 0;
                ASSERT_LE(times, 1) << x << "," << y;
            }
        }
        // More than half of the hidden area must be left out, or the hollow shadow saves little.
        // The button has no such area: its inset is 26, its hidden height 50 - 52 = -2, and the
        // bound of -8 also holds when nothing is left out.
        EXPECT_GT(left, hidden.width() * hidden.height() / 2);
    }
}

} // namespace
} // namespace zivazivu
