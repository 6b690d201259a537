// The arithmetic of the badge carousel: where a release settles, how each
// card is posed by its distance from the centre, the order cards are
// painted in, and the spring that brings the position to rest.
#pragma once

#include <QList>

namespace zivazivu {

struct BadgePose {
    double dx = 0;
    double scale = 1;
    double opacity = 1;
    double rotation = 0;
    double focus = 1;

    // `distance` is signed, in items, positive to the right of the centre.
    static BadgePose at(double distance, double spacing);
};

// Rounds halves away from zero.
int roundHalfAway(double value);
int settleTarget(int count, double offset, double velocity);
// The position a drag or an overshoot shows: beyond either end it moves at
// 1 / 2.5 of the pointer.
double rubberBand(double position, int maxIndex);
// Farthest card first, the centred one last; equal distances keep the
// lower index first.
QList<int> paintingOrder(int count, double offset);

// A spring of mass 1, stiffness 190 and damping 26 from `from` to `to`.
class CarouselSpring {
public:
    CarouselSpring(double from, double to, double velocity);

    double position(double seconds) const;
    double velocity(double seconds) const;
    // At rest within a hundredth of a pixel's worth of an item.
    bool isDone(double seconds) const;
    double target() const { return m_to; }

private:
    double m_to;
    double m_start;
    double m_startVelocity;
};

} // namespace zivazivu
