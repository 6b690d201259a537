// Screenshots of real windows, for tests that look at what a person sees.
// Run under tests/support/xvfb-exec: shadows and blur vanish under the
// offscreen platform.
#pragma once

#include <QImage>
#include <QString>

#include <chrono>
#include <functional>

class QQuickWindow;

namespace zivazivu {
class MTokens;
}

namespace zivazivu::testing {

// Shows the window if needed, waits for a rendered frame and grabs it; a
// null image when no frame came in time.
QImage captureWindow(QQuickWindow& window,
                     std::chrono::milliseconds timeout = std::chrono::seconds(15));

// Writes `image` as <name>.png into $ZIVAZIVU_SCREENSHOT_DIR (the build's
// screenshots folder) and returns the file's path; empty on failure.
QString saveScreenshot(const QImage& image, const QString& name);

// Captures the window and saves it as <name>.png, failing the test when
// either step fails.
void shootWindow(QQuickWindow& window, const QString& name);

// Captures and saves the window as shootWindow does, then compares it with
// the kept reference <referenceDir>/<name>.png of the source tree.
void shootAndCompare(QQuickWindow& window, const QString& name, const QString& referenceDir);

// Compares the window as shootAndCompare does in the light theme
// (<name>_light) and in the dark (<name>_dark), `settle` letting the
// colours' animations end after each switch; the light theme stays.
void shootBothThemes(QQuickWindow& window, MTokens& theme, const std::function<void()>& settle,
                     const QString& name, const QString& referenceDir);

} // namespace zivazivu::testing
