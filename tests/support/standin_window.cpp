/*
 * Prepares window tests with fresh preferences and a chosen language, and resets the language to
 * Romanian afterwards. The base fixture is set up first, then the scene, then the constructor
 * body.
 */
#include "support/standin_window.h"

#include "l10n/current_locale.h"
#include "support/memory_preferences_store.h"

namespace zivazivu::testing {
namespace {

void setLanguage(const char* language) {
    CurrentLocale::set(QLocale(QString::fromLatin1(language)));
}

} // namespace

void StandinWindow::SetUpTestSuite() {
    ManualAnimationDriver::useBasicRenderLoop();
}

StandinWindow::StandinWindow(const char* language) {
    MemoryPreferencesStore::installFresh();
    setLanguage(language);
}

StandinWindow::StandinWindow(const QDateTime& now, const char* language)
    : StandinRoundTrip(now) {
    MemoryPreferencesStore::installFresh();
    setLanguage(language);
}

StandinWindow::~StandinWindow() {
    setLanguage("ro");
}

bool StandinWindow::settled(const std::function<bool()>& done, std::chrono::milliseconds after) {
    // The second settle runs even when `done` never came, so the scene has advanced either way
    // before the result is returned.
    const bool ended = scene.settleUntil(done);
    scene.settle(after);
    return ended;
}

FixedDayWindow::FixedDayWindow(const QDateTime& now, const char* language)
    : StandinWindow(now, language)
    , clock(now) {
    // The clock starts from the same `now` that was passed to the base for seeding.
    clock.install();
}

} // namespace zivazivu::testing
