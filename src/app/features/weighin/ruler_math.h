// The measuring tape's geometry and its reading of a scroll: 8 px a step,
// the lower end under the needle at offset 0.
#pragma once

#include <optional>

namespace zivazivu {

inline constexpr double kRulerPixelsPerStep = 8;

struct RulerScale {
    double from = 0;
    double to = 0;
    double step = 1;

    int stepCount() const;
    double width() const { return stepCount() * kRulerPixelsPerStep; }
    double offsetOf(double value) const;
    // The grid value under `offset`, kept within the ends.
    double valueAt(double offset) const;
};

enum class TickKind { minor, medium, major };
TickKind tickKind(int index);
// 1 right at the value, 0.35 near it, 0 beyond.
double tickHighlight(double distance);

// Follows one scroll of the tape (a drag, a glide, an owner's animation) and
// says what to report and where to glide.
class RulerTracker {
public:
    explicit RulerTracker(RulerScale scale = {})
        : m_scale(scale) {}

    void setScale(RulerScale scale) { m_scale = scale; }
    bool moving() const { return m_moving; }

    void start();
    // A new grid value to report, once per value.
    std::optional<double> update(double offset);

    struct End {
        std::optional<double> report;
        std::optional<double> glideTo;
    };
    // A release off the grid by more than 0.5 px glides there first and
    // reports when that glide ends.
    End end(double offset);
    // The scroll given up before its end (an owner's glide that a newer value
    // of the owner's takes over): nothing to report.
    void abandon();

    // Where the tape goes when its owner sets `value`; none while it moves
    // or when it is already there.
    std::optional<double> follow(double value, double offset) const;

private:
    RulerScale m_scale;
    bool m_moving = false;
    bool m_settling = false;
    std::optional<double> m_lastReported;
};

} // namespace zivazivu
