/*
 * Captures rendered windows, saves them as PNG files and compares them with reference images. Each
 * capture goes through captureWindow, and the picture is saved before it is compared, so it
 * remains for inspection when the comparison fails.
 */
#include "support/window_screenshot.h"

#include "support/reference_image.h"
#include "theme/m_tokens.h"

#include <QDir>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zivazivu::testing {

QImage captureWindow(QQuickWindow& window, std::chrono::milliseconds timeout) {
    // The spy starts before show(), so the first frame counts too. An already visible window may
    // have nothing to draw, hence the update() below.
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    if (!window.isVisible())
        window.show();
    // Each of the two waits gets the full limit, so 15 seconds can become nearly 30.
    const int ms = static_cast<int>(timeout.count());
    if (!QTest::qWaitForWindowExposed(&window, ms))
        return {};
    window.update();
    if (!QTest::qWaitFor([&] { return swapped.count() > 0; }, ms))
        return {};
    return window.grabWindow();
}

QString saveScreenshot(const QImage& image, const QString& name) {
    QString dir = qEnvironmentVariable("ZIVAZIVU_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    if (image.isNull() || !QDir().mkpath(dir))
        return {};
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    return image.save(path, "PNG") ? path : QString();
}

void shootWindow(QQuickWindow& window, const QString& name) {
    const QImage image = captureWindow(window);
    ASSERT_FALSE(image.isNull());
    EXPECT_FALSE(saveScreenshot(image, name).isEmpty());
}

void shootAndCompare(QQuickWindow& window, const QString& name, const QString& referenceDir) {
    const QImage image = captureWindow(window);
    ASSERT_FALSE(image.isNull());
    // A failed save is reported but does not stop the comparison, whereas a null image does.
    EXPECT_FALSE(saveScreenshot(image, name).isEmpty());
    expectLooksLikeReference(image,
                             referenceDir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The theme must be light on entry, since nothing sets it before the first picture. With the name
// "home" the pictures are home_light and home_dark. A fatal failure inside shootAndCompare returns
// only from there, so the light theme is still restored.
void shootBothThemes(QQuickWindow& window, MTokens& theme, const std::function<void()>& settle,
                     const QString& name, const QString& referenceDir) {
    settle();
    shootAndCompare(window, name + QStringLiteral("_light"), referenceDir);
    theme.setDark(true);
    settle();
    shootAndCompare(window, name + QStringLiteral("_dark"), referenceDir);
    theme.setDark(false);
    settle();
}

} // namespace zivazivu::testing
