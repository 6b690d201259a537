// The entry's backdrop and brand mark in a real window: ribbons and glow
// placed by the offset and the intensity, soft all over, and the logo's
// gleam only on the mark.
#include "features/family/family_ribbon.h"

#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

TEST(FamilyRibbon, ReachesBeyondTheCanvasAndMovesWithOrAgainstTheOffset) {
    const QSizeF canvas(1000, 800);
    const struct {
        int ribbon;
        QPointF start;
        QPointF end;
        double width;
        QPointF shifted; // by the offset (10, -20)
    } cases[] = {
        {0, {-350, 224}, {1150, 624}, 260, {10, -20}},
        {1, {1200, 336}, {-300, 720}, 160, {-6, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ribbon);
        const QPainterPath line = FamilyRibbon::path(c.ribbon, canvas);
        EXPECT_EQ(line.elementAt(0), c.start);
        EXPECT_EQ(line.currentPosition(), c.end);
        EXPECT_EQ(FamilyRibbon::strokeWidth(c.ribbon, canvas.width()), c.width);
        EXPECT_EQ(FamilyRibbon::shift(c.ribbon, 10, -20), c.shifted);
    }
}

class FamilyBackdropWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    QQuickItem* item(const char* name) {
        return findSceneItem(scene.view(), QString::fromLatin1(name));
    }

    SceneWindow scene;
};

// The glow's place and size follow the offset and the intensity; the
// ribbons follow a vertical move as they do a horizontal one.
TEST_F(FamilyBackdropWindow, TheOffsetMovesTheRibbonsAndTheGlow) {
    ASSERT_NO_FATAL_FAILURE(scene.open(mirroredScene({"Zivazivu.Features.Family"}, R"(
        FamilyBackground { objectName: "backdrop"; width: 1000; height: 800 })"),
                                       {1000, 800}));
    QQuickItem* backdrop = item("backdrop");
    ASSERT_TRUE(backdrop);
    const struct {
        QPointF offset;
        double intensity;
        QPointF centre;
        double radius;
    } cases[] = {
        {{0, 0}, 0, {500, 416}, 420},
        {{10, -20}, 1, {505, 406}, 600},
        {{0, 30}, 0.5, {500, 431}, 510},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intensity);
        backdrop->setProperty("offsetX", c.offset.x());
        backdrop->setProperty("offsetY", c.offset.y());
        backdrop->setProperty("intensity", c.intensity);
        const QQuickItem* glow = item("family-glow");
        ASSERT_TRUE(glow);
        EXPECT_NEAR(glow->x() + glow->width() / 2, c.centre.x(), 1e-9);
        EXPECT_NEAR(glow->y() + glow->height() / 2, c.centre.y(), 1e-9);
        EXPECT_NEAR(glow->width() / 2, c.radius, 1e-9);
        const double reach = backdrop->property("reach").toDouble();
        for (const int ribbon : {0, 1}) {
            const QQuickItem* band = item(("family-ribbon-" + std::to_string(ribbon)).c_str());
            ASSERT_TRUE(band);
            const QPointF moved = FamilyRibbon::shift(ribbon, c.offset.x(), c.offset.y());
            EXPECT_EQ(QPointF(band->x(), band->y()), moved - QPointF(reach, reach));
        }
    }
    EXPECT_EQ(scene.warnings(), "");
}

// The ribbons are painted away from the frame as their size becomes known;
// a size that changes again before a frame is drawn as the last one, never
// as a picture painted for an earlier size.
TEST_F(FamilyBackdropWindow, TheRibbonsAreDrawnAtTheirLastSize) {
    ASSERT_NO_FATAL_FAILURE(scene.open(mirroredScene({"Zivazivu.Features.Family"}, R"(
        FamilyBackground { objectName: "backdrop"; width: 1000; height: 800; intensity: 0.3 })"),
                                       {1000, 800}));
    QQuickItem* backdrop = item("backdrop");
    ASSERT_TRUE(backdrop);
    const QImage settled = captureWindow(scene.view());
    ASSERT_FALSE(settled.isNull());
    for (const QSizeF passing : {QSizeF(600, 500), QSizeF(1000, 400), QSizeF(300, 800)}) {
        SCOPED_TRACE(passing.width());
        backdrop->setSize(passing);
        backdrop->setSize(QSizeF(1000, 800));
        const QImage shot = captureWindow(scene.view());
        ASSERT_EQ(shot.size(), settled.size());
        EXPECT_TRUE(shot == settled);
        backdrop->setSize(passing);
        EXPECT_FALSE(captureWindow(scene.view()) == settled) << "the ribbons kept their old size";
        backdrop->setSize(QSizeF(1000, 800));
    }
    EXPECT_EQ(scene.warnings(), "");
}

// Blurred ribbons and a glow that fades to its rim leave no edge: no two
// neighbouring pixels of a row differ by more than a few steps.
TEST_F(FamilyBackdropWindow, TheBackdropIsSoftInEitherTheme) {
    ASSERT_NO_FATAL_FAILURE(scene.open(mirroredScene({"Zivazivu.Features.Family"}, R"(
        FamilyBackground { width: 1000; height: 800; intensity: 0.3 })"),
                                       {1000, 800}));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        scene.setDark(dark);
        const QImage shot = captureWindow(scene.view());
        ASSERT_FALSE(shot.isNull());
        saveScreenshot(shot, dark ? u"family_backdrop_dark"_s : u"family_backdrop_light"_s);
        const qreal scale = shot.width() / 1000.0;
        int steepest = 0;
        for (const double row : {0.2, 0.35, 0.52, 0.7, 0.9}) {
            const int y = int(row * 800 * scale);
            for (int x = 1; x < shot.width(); ++x) {
                const QRgb a = shot.pixel(x - 1, y);
                const QRgb b = shot.pixel(x, y);
                steepest =
                    std::max({steepest, std::abs(qRed(a) - qRed(b)),
                              std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(steepest, 6);
    }
    EXPECT_EQ(scene.warnings(), "");
}

// The gleam lights the mark and leaves its transparent corners as they were;
// the tagline reads the same in every language.
TEST_F(FamilyBackdropWindow, TheGleamStaysOnTheMark) {
    ASSERT_NO_FATAL_FAILURE(scene.open(mirroredScene({"Zivazivu.Features.Family"}, R"(
        BrandLogo { objectName: "logo"; x: 20; y: 20; size: 120 })"),
                                       {200, 240}));
    QQuickItem* logo = item("logo");
    QQuickItem* gleam = item("logo-gleam");
    ASSERT_TRUE(logo && gleam);
    const QPointF mark = gleam->mapToScene(QPointF(0, 0));
    const QImage plain = captureWindow(scene.view());
    logo->setProperty("sweep", 0.5);
    const QImage gleaming = captureWindow(scene.view());
    saveScreenshot(gleaming, u"brand_logo_gleam"_s);
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(gleaming.isNull());
    const qreal scale = plain.width() / 200.0;
    const auto at = [&](const QImage& image, double x, double y) {
        return image.pixel(int((mark.x() + x) * scale), int((mark.y() + y) * scale));
    };
    // The band runs from the top right down to the lower left, across the
    // mark's blue at (9, 90); the corners hold no mark.
    for (const QPointF corner :
         {QPointF(2, 2), QPointF(118, 2), QPointF(2, 118), QPointF(118, 118)})
        EXPECT_EQ(at(gleaming, corner.x(), corner.y()), at(plain, corner.x(), corner.y()))
            << corner.x() << "," << corner.y();
    EXPECT_GT(qGray(at(gleaming, 9, 90)), qGray(at(plain, 9, 90)) + 40);
    EXPECT_TRUE(showsSceneText(logo, u"HEALTHIER DAYS AHEAD"_s));
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
