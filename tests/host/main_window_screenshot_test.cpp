/*
 * Renders a whole main window to an image and judges the backdrop by a few pixels near its left
 * edge. The window is set up, given an appearance and has the application run in it before the
 * capture, and the image is also saved under a name. Checks on the blurred look use lightness
 * ranges, while the plain background is compared exactly.
 */
#include "app_view_controller.h"
#include "host_defaults_fixture.h"
#include "main_window.h"

#include "support/window_screenshot.h"

#include <gtest/gtest.h>

using namespace zivazivu::host;
using zivazivu::testing::captureWindow;
using zivazivu::testing::HostDefaultsFile;
using zivazivu::testing::saveScreenshot;

namespace {

// Returns a null image when the application yields no root item, so callers assert on isNull()
// before reading pixels.
QImage shoot(const QVariantMap& defaults, std::optional<Appearance> appearance,
             const QString& name) {
    HostDefaultsFile file(defaults);
    MainWindow window(file.settings());
    window.resize(1000, 640);
    window.setUp();
    window.setAppearance(appearance);
    if (!window.viewController().run(window))
        return {};
    const QImage image = captureWindow(window);
    EXPECT_FALSE(saveScreenshot(image, name).isEmpty());
    return image;
}

} // namespace

// Taken before the interface's first screen covers the window.
TEST(MainWindowScreenshot, ShowsTheBackdropAndVeil) {
    const QImage image = shoot({}, Appearance::Light, QStringLiteral("main_window"));
    ASSERT_FALSE(image.isNull());
    const QColor corner = image.pixelColor(5, 5);
    EXPECT_GT(corner.lightness(), 200);
    EXPECT_LT(corner.lightness(), 250);
    EXPECT_EQ(corner.alpha(), 255);
    // The backdrop's light falls towards the bottom.
    EXPECT_GT(corner.lightness(), image.pixelColor(5, image.height() - 5).lightness());
}

TEST(MainWindowScreenshot, DarkAppearanceDarkensBackdropAndVeil) {
    const QImage image = shoot({}, Appearance::Dark, QStringLiteral("main_window_dark"));
    ASSERT_FALSE(image.isNull());
    EXPECT_LT(image.pixelColor(5, 5).lightness(), 70);
}

TEST(MainWindowScreenshot, DisableBlurShowsThePlainWindowBackground) {
    const QImage image = shoot({{QStringLiteral("disableBlur"), true}}, Appearance::Light,
                               QStringLiteral("main_window_opaque"));
    ASSERT_FALSE(image.isNull());
    // Without the backdrop there is no fall of light, so a pixel near the top and one near the
    // bottom must both equal the plain background colour.
    EXPECT_EQ(image.pixelColor(5, 5).rgb(), windowBackgroundColor(Appearance::Light).rgb());
    EXPECT_EQ(image.pixelColor(5, image.height() - 5).rgb(),
              windowBackgroundColor(Appearance::Light).rgb());
}
