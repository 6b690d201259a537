/*
 * Works out the geometry of the nutrition charts as plain numbers, without painting: bar heights
 * with the target line, the fractions of the day's progress, and the ring's arcs. Each function
 * handles a zero total or target itself, so no division by zero occurs.
 */
#include "features/nutrition/nutrition_charts.h"

#include <algorithm>
#include <numbers>

namespace zivazivu {

namespace {
constexpr double kBarSpan = 70;
constexpr double kLineLift = 18;
constexpr double kGap = 0.05;
} // namespace

WeekBarsGeometry weekBarsGeometry(const std::vector<double>& values, double target) {
    WeekBarsGeometry geometry;
    double largest = 0;
    for (double value : values)
        largest = std::max(largest, value);
    // The 15 % headroom keeps the target line below the top: for a target of 2000 and smaller
    // values the scale is 2300, and the line sits at 60.9 of 70 before the lift.
    geometry.scale = std::max(largest, 1.15 * target);
    const bool drawable = geometry.scale > 0;
    for (double value : values) {
        const double height = drawable ? value * kBarSpan / geometry.scale : 0;
        // Even a day with nothing eaten gets a bar of the minimum height.
        geometry.heights.push_back(std::max(height, kWeekBarsMinBar));
    }
    if (drawable)
        geometry.targetLineY = target * kBarSpan / geometry.scale + kLineLift;
    return geometry;
}

DayProgressFill dayProgressFill(double eatenKcal, double afterKcal, double targetKcal) {
    // Written as a negation so that NaN is turned away too.
    if (!(targetKcal > 0))
        return {};
    return {std::clamp(afterKcal / targetKcal, 0.0, 1.0),
            std::clamp(eatenKcal / targetKcal, 0.0, 1.0)};
}

std::vector<RingArc> ringArcs(const std::array<double, 3>& energies) {
    const double total = energies[0] + energies[1] + energies[2];
    std::vector<RingArc> arcs;
    if (!(total > 0))
        return arcs;
    double start = 0;
    for (int i = 0; i < 3; ++i) {
        const double angle = 2 * std::numbers::pi * energies[std::size_t(i)] / total;
        // Half the gap is cut from each end. Energies of 100, 200 and 100 give the second segment
        // half the circle: it starts at 1.571 + 0.025 and spans 3.142 - 0.05 radians. A segment no
        // wider than the gap is left out.
        if (angle > kGap)
            arcs.push_back({i, start + kGap / 2, angle - kGap});
        // Advances for a skipped segment as well, so the following ones keep their true positions.
        start += angle;
    }
    return arcs;
}

} // namespace zivazivu
