/*
 * Computes the outlines of the blood drop: its edge, the liquid with its wave and bubbles, the
 * tilted ring around it and the highlight. All sizes derive from the width, with the height at
 * width times kHeightRatio, and y grows downwards from the tip. The static functions take their
 * measures as arguments; highlight and bubbles read the stored width, level and phase. The setters
 * announce only what their value affects.
 */
#include "features/blood_type/blood_drop_geometry.h"

#include <QRectF>

#include <cmath>
#include <numbers>

namespace zivazivu {
namespace {

// One full turn in radians, the period of the wave and of the bubbles' rise.
constexpr double kTau = 2 * std::numbers::pi;
// Points per wave and per half ring: smooth at the drop's size.
constexpr int kWaveSteps = 48;
constexpr int kRingSteps = 40;
constexpr double kRingStroke = 2.5;

// Rounding down rather than towards zero keeps the result from 0 up to 1 for negative values too:
// -0.25 gives 0.75.
double fraction(double value) {
    return value - std::floor(value);
}

} // namespace

QPainterPath BloodDropGeometry::dropPath(double width) {
    const double w = width;
    const double h = w * kHeightRatio;
    const double r = w / 2;
    QPainterPath path;
    path.moveTo(r, 0);
    // Starts at the tip. The last control point lies straight above the curve's end, so the side
    // arrives vertically and joins the round bottom without a corner; the left side mirrors it.
    path.cubicTo(r + r * 0.35, h * 0.25, w, h - r * 1.35, w, h - r);
    // A negative sweep runs clockwise in Qt, from the right side through the bottom to the left.
    path.arcTo(QRectF(0, h - 2 * r, w, 2 * r), 0, -180);
    path.cubicTo(0, h - r * 1.35, r - r * 0.35, h * 0.25, r, 0);
    path.closeSubpath();
    return path;
}

double BloodDropGeometry::waveAmplitude(double level) {
    // The wave is calmer as the drop fills: 7 when empty, 5.5 at half, 4 when full.
    return 4 + 3 * (1 - level);
}

QPolygonF BloodDropGeometry::wave(double width, double level, double phase, double shift) {
    // A level of 1 puts the surface at the tip and 0 at the bottom.
    const double surface = width * kHeightRatio * (1 - level);
    const double amplitude = waveAmplitude(level);
    QPolygonF points;
    points.reserve(kWaveSteps + 1);
    for (int i = 0; i <= kWaveSteps; ++i) {
        const double x = width * i / kWaveSteps;
        // Exactly one wave spans the width, so both ends have the same height. Phase moves it
        // along, and shift sets one wave apart from another.
        points << QPointF(x, surface + amplitude * std::sin(kTau * x / width + phase + shift));
    }
    return points;
}

QPolygonF BloodDropGeometry::liquid(double width, double level, double phase, double shift) {
    // One unit below the drop, so that the drop's own edge, not this polygon's, bounds the liquid
    // at the bottom.
    const double bottom = width * kHeightRatio + 1;
    QPolygonF below = wave(width, level, phase, shift);
    // The wave ends on the right, so the right corner must come first or the outline would cross
    // itself.
    below << QPointF(width, bottom) << QPointF(0, bottom);
    QPainterPath under;
    under.addPolygon(below);
    under.closeSubpath();
    return dropPath(width).intersected(under).toFillPolygon();
}

QPointF BloodDropGeometry::ringCentreOf(double width) {
    return {width / 2, width * kHeightRatio * 0.45};
}

QPointF BloodDropGeometry::ringPoint(double width, double t) {
    // An ellipse four times as wide as high, turned by kRingTilt about the ring's centre. A width
    // of 100 gives half axes of 48 and 12.
    const double a = 0.96 * width / 2;
    const double b = a / 4;
    const double x = a * std::cos(t);
    const double y = b * std::sin(t);
    const double c = std::cos(kRingTilt);
    const double s = std::sin(kRingTilt);
    return ringCentreOf(width) + QPointF(x * c - y * s, x * s + y * c);
}

QPolygonF BloodDropGeometry::ringBand(double width, bool front) {
    // A thin band rather than a stroke, so that its fill can carry the
    // turning colour sweep.
    const double start = front ? 0 : std::numbers::pi;
    const double a = 0.96 * width / 2;
    QPolygonF band;
    band.reserve(2 * (kRingSteps + 1));
    for (const double grow : {kRingStroke / 2, -kRingStroke / 2}) {
        const double scale = (a + grow) / a;
        for (int i = 0; i <= kRingSteps; ++i) {
            // The outer edge runs forwards and the inner one backwards, so the two join into one
            // closed band instead of a crossed one.
            const int step = grow > 0 ? i : kRingSteps - i;
            const QPointF centre = ringCentreOf(width);
            const QPointF onRing =
                ringPoint(width, start + std::numbers::pi * step / kRingSteps) - centre;
            // Both edges are the ring scaled about its centre. At a width of 100 the factors are
            // 49.25 / 48 and 46.75 / 48, so the band is 2.5 wide at the ends of the long axis and
            // narrows to about 0.6 at the short one.
            band << centre + onRing * scale;
        }
    }
    band << band.first();
    return band;
}

QVariant BloodDropGeometry::highlight() const {
    // An arc on the upper left of the round bottom, inside the outline.
    const double r = m_width / 2;
    const QPointF centre(r, m_width * kHeightRatio - r);
    const double radius = 0.74 * r;
    QPolygonF arc;
    constexpr int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        // The angle runs from 125 to 185 degrees, counter-clockwise from the right; the minus sign
        // on the sine below makes up for y pointing down.
        const double angle = (125 + 60.0 * i / steps) * std::numbers::pi / 180;
        arc << centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
    }
    return QVariant::fromValue(arc);
}

QVariantList BloodDropGeometry::bubbles() const {
    static constexpr double across[kBubbleCount] = {0.32, 0.58, 0.45, 0.7, 0.38};
    static constexpr double radii[kBubbleCount] = {2.5, 1.8, 3, 2, 1.5};
    const double h = m_width * kHeightRatio;
    const double start = h - 10;
    const double end = h * (1 - m_level) + kBubbleEnd;
    QVariantList list;
    for (int i = 0; i < kBubbleCount; ++i) {
        // The bubbles are spread evenly over the rise: at phase 0 they stand at 0, 0.2, 0.4, 0.6
        // and 0.8 of the way. One full turn of the phase takes each back to where it was.
        const double risen = fraction(m_phase / kTau + double(i) / kBubbleCount);
        const double y = start - risen * (start - end);
        const double r = radii[i];
        // When the liquid is too shallow to rise through, an empty rectangle holds the bubble's
        // place, so the list keeps its length and order.
        if (end >= start)
            list << QRectF();
        else
            list << QRectF(across[i] * m_width - r, y - r, 2 * r, 2 * r);
    }
    return list;
}

void BloodDropGeometry::setDropWidth(double width) {
    if (width == m_width)
        return;
    m_width = width;
    Q_EMIT shapeChanged();
    // The liquid is measured from the width as well, so both signals are needed here, while level
    // and phase leave the outline alone.
    Q_EMIT liquidChanged();
}

void BloodDropGeometry::setLevel(double level) {
    if (level == m_level)
        return;
    m_level = level;
    Q_EMIT liquidChanged();
}

void BloodDropGeometry::setPhase(double phase) {
    if (phase == m_phase)
        return;
    m_phase = phase;
    Q_EMIT liquidChanged();
}

} // namespace zivazivu
