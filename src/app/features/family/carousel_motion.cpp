/*
 * Turns a carousel position, counted in items, into poses, a painting order and a resting place,
 * and keeps no current position itself. settleTarget() picks the item a release ends on. A
 * CarouselSpring gives position and speed as pure functions of the seconds since its start, so
 * frames may come at uneven times.
 */
#include "features/family/carousel_motion.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zivazivu {
namespace {

constexpr double kStiffness = 190;
constexpr double kDamping = 26;
constexpr double kFlingSpeed = 1.2;
constexpr double kRestTolerance = 1e-3;

double omega() {
    return std::sqrt(kStiffness);
}
double zeta() {
    return kDamping / (2 * omega());
}
// Needs zeta below 1, which holds as 26 is less than 2 · √190 ≈ 27.57. A damping at or above that
// gives zero or NaN here, and position() divides by it.
double omegaDamped() {
    return omega() * std::sqrt(1 - zeta() * zeta());
}

} // namespace

BadgePose BadgePose::at(double distance, double spacing) {
    // `near` grows over the first item from the centre and `far` over the second: the scale is 0.8
    // at distance 1 and 0.72 from 2 on.
    const double near = std::clamp(std::abs(distance), 0.0, 1.0);
    const double far = std::clamp(std::abs(distance) - 1, 0.0, 1.0);
    return {
        distance * spacing,
        1 - 0.2 * near - 0.08 * far,
        std::clamp(1 - 0.32 * near - 0.4 * far, 0.12, 1.0),
        -0.16 * std::clamp(distance, -1.0, 1.0),
        1 - near,
    };
}

int roundHalfAway(double value) {
    return static_cast<int>(std::round(value));
}

int settleTarget(int count, double offset, double velocity) {
    if (count <= 0)
        return 0;
    int target;
    // A fast release takes the next item in its direction, however close the other is: from 2.3, a
    // velocity of 1.5 gives 3 and -1.5 gives 2. At 1.0 the sum 2.48 rounds to 2.
    if (std::abs(velocity) > kFlingSpeed)
        target = velocity > 0 ? static_cast<int>(std::floor(offset)) + 1
                              : static_cast<int>(std::ceil(offset)) - 1;
    else
        target = roundHalfAway(offset + 0.18 * velocity);
    return std::clamp(target, 0, count - 1);
}

double rubberBand(double position, int maxIndex) {
    if (position < 0)
        return position / 2.5;
    if (position > maxIndex)
        return maxIndex + (position - maxIndex) / 2.5;
    return position;
}

QList<int> paintingOrder(int count, double offset) {
    QList<int> order(std::max(count, 0));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [offset](int a, int b) {
        return std::abs(a - offset) > std::abs(b - offset);
    });
    return order;
}

CarouselSpring::CarouselSpring(double from, double to, double velocity)
    : m_to(to)
    , m_start(from - to)
    , m_startVelocity(velocity) {}

// Under-damped: x(t) = e^(-ζωt) (A cos ωd t + B sin ωd t) around the target.
double CarouselSpring::position(double seconds) const {
    const double a = m_start;
    // Chosen so that the speed at 0 s equals m_startVelocity: -ζω · a + b · ωd.
    const double b = (m_startVelocity + zeta() * omega() * a) / omegaDamped();
    const double wd = omegaDamped();
    return m_to + std::exp(-zeta() * omega() * seconds) *
                      (a * std::cos(wd * seconds) + b * std::sin(wd * seconds));
}

double CarouselSpring::velocity(double seconds) const {
    const double a = m_start;
    const double wd = omegaDamped();
    const double b = (m_startVelocity + zeta() * omega() * a) / wd;
    const double decay = std::exp(-zeta() * omega() * seconds);
    const double c = std::cos(wd * seconds);
    const double s = std::sin(wd * seconds);
    return decay * ((-zeta() * omega()) * (a * c + b * s) + (-a * wd * s + b * wd * c));
}

bool CarouselSpring::isDone(double seconds) const {
    // Both tests are needed: a spring crossing its target still has speed, and one at a turning
    // point still has distance.
    return std::abs(position(seconds) - m_to) < kRestTolerance &&
           std::abs(velocity(seconds)) < kRestTolerance * 10;
}

} // namespace zivazivu
