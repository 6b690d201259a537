/*
 * Converts between scroll offsets in pixels and values on the ruler's grid, and decides when a
 * scroll reports a value or glides on. Each reported value comes from RulerScale::valueAt, so it
 * is clamped to the scale and snapped. A scroll runs start, then update as the offset moves, then
 * end; an end off the grid hands back a glide target and keeps the tracker moving until the
 * glide's own end.
 */
#include "features/weighin/ruler_math.h"

#include "features/weighin/weight_units.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {

int RulerScale::stepCount() const {
    return static_cast<int>(std::lround((to - from) / step));
}

double RulerScale::offsetOf(double value) const {
    return (value - from) / step * kRulerPixelsPerStep;
}

double RulerScale::valueAt(double offset) const {
    const double value = from + offset / kRulerPixelsPerStep * step;
    return snapToStep(std::clamp(value, from, to), step);
}

TickKind tickKind(int index) {
    if (index % 10 == 0)
        return TickKind::major;
    return index % 5 == 0 ? TickKind::medium : TickKind::minor;
}

double tickHighlight(double distance) {
    if (distance <= 0.45)
        return 1;
    return distance <= 1.2 ? 0.35 : 0;
}

void RulerTracker::start() {
    m_moving = true;
}

std::optional<double> RulerTracker::update(double offset) {
    const double value = m_scale.valueAt(offset);
    if (m_lastReported && *m_lastReported == value)
        return std::nullopt;
    m_lastReported = value;
    return value;
}

RulerTracker::End RulerTracker::end(double offset) {
    m_moving = false;
    const double value = m_scale.valueAt(offset);
    // The end of a glide is accepted wherever it stopped, so a target missed by a fraction of a
    // pixel cannot start another glide.
    if (m_settling) {
        m_settling = false;
        m_lastReported = value;
        return {value, std::nullopt};
    }
    const double target = std::clamp(m_scale.offsetOf(value), 0.0, m_scale.width());
    if (std::abs(target - offset) > 0.5) {
        m_settling = true;
        m_moving = true;
        return {std::nullopt, target};
    }
    m_lastReported = value;
    return {value, std::nullopt};
}

void RulerTracker::abandon() {
    m_moving = false;
    m_settling = false;
}

std::optional<double> RulerTracker::follow(double value, double offset) const {
    // While the tape moves its offset belongs to the scroll; following the owner's value here
    // would pull against the finger.
    if (m_moving)
        return std::nullopt;
    const double target = std::clamp(m_scale.offsetOf(value), 0.0, m_scale.width());
    if (std::abs(target - offset) < 0.5)
        return std::nullopt;
    return target;
}

} // namespace zivazivu
