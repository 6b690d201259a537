// A window test against the stand-in's demo family: fresh preferences, the
// locale of `language` (Romanian again afterwards), and a scene window whose
// animations move only when the test advances them. FixedDayWindow adds the
// stand-in seeded and the app's clock stopped on one day, for pictures that
// stay the same from day to day.
#pragma once

#include "services/standin_round_trip_fixture.h"
#include "support/manual_clock.h"
#include "support/scene_window.h"

#include <chrono>
#include <functional>

namespace zivazivu::testing {

class StandinWindow : public StandinRoundTrip {
protected:
    static void SetUpTestSuite();

    explicit StandinWindow(const char* language = "ro");
    // The stand-in seeded at `now`; the app's clock is FixedDayWindow's.
    StandinWindow(const QDateTime& now, const char* language);
    ~StandinWindow() override;

    // Advances the animations until `done`, then `after` more, so that what
    // it set going comes to rest; false when `done` never came.
    [[nodiscard]] bool settled(const std::function<bool()>& done,
                               std::chrono::milliseconds after = std::chrono::seconds(2));

    SceneWindow scene;
};

class FixedDayWindow : public StandinWindow {
protected:
    explicit FixedDayWindow(const QDateTime& now, const char* language = "ro");

    ManualClock clock;
};

} // namespace zivazivu::testing
