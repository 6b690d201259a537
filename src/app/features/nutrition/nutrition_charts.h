// The geometry of the energy ring, the week bars and the day bar, apart from
// their drawing so that the numbers can be checked.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace zivazivu {

inline constexpr double kWeekBarsHeight = 92;
inline constexpr double kWeekBarsMinBar = 3;

struct WeekBarsGeometry {
    double scale = 0;
    std::vector<double> heights;
    // Above the bottom; none when the scale is 0.
    std::optional<double> targetLineY;
};

// Bars of value × 70 / scale px (at least 3) against the larger of the
// largest value and 1.15 × target. A scale of 0 draws minimum bars and no
// target line.
WeekBarsGeometry weekBarsGeometry(const std::vector<double>& values, double target);

// The after and eaten fractions of the target, each clamped to 0..1; both 0
// for a target of 0 or less.
struct DayProgressFill {
    double after = 0;
    double eaten = 0;
};
DayProgressFill dayProgressFill(double eatenKcal, double afterKcal, double targetKcal);

// One stroked segment of the ring, in radians clockwise from the top.
struct RingArc {
    int segment = 0; // 0 protein, 1 carbs, 2 fat
    double start = 0;
    double span = 0;
};

// The arcs of the three energies: a 0.05 rad gap between neighbours, and a
// segment of 0.05 rad or less left out (its angle still taken).
std::vector<RingArc> ringArcs(const std::array<double, 3>& energies);

} // namespace zivazivu
