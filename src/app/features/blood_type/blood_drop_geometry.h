// The drop's shapes for its Shapes: the outline, the liquid under its two
// travelling waves, the bubbles, the highlight and the tilted ring around
// it. Worked out here once per frame rather than in script; the drop's
// coordinates run from its top-left corner, `dropWidth` wide and 1.28 times
// as tall.
#pragma once

#include <QObject>
#include <QPainterPath>
#include <QPolygonF>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class BloodDropGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double dropWidth READ dropWidth WRITE setDropWidth NOTIFY shapeChanged)
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY liquidChanged)
    Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY liquidChanged)
    Q_PROPERTY(double dropHeight READ dropHeight NOTIFY shapeChanged)
    Q_PROPERTY(int bubbleCount READ bubbleCount CONSTANT)
    Q_PROPERTY(QVariant outline READ outlinePolygon NOTIFY shapeChanged)
    Q_PROPERTY(QVariant highlight READ highlight NOTIFY shapeChanged)
    Q_PROPERTY(QVariant ringBack READ ringBack NOTIFY shapeChanged)
    Q_PROPERTY(QVariant ringFront READ ringFront NOTIFY shapeChanged)
    Q_PROPERTY(QPointF ringCentre READ ringCentre NOTIFY shapeChanged)
    Q_PROPERTY(QVariant liquidFront READ liquidFront NOTIFY liquidChanged)
    Q_PROPERTY(QVariant liquidBack READ liquidBack NOTIFY liquidChanged)
    // Each bubble's bounds (QRectF), none once it has risen to its end.
    Q_PROPERTY(QVariantList bubbles READ bubbles NOTIFY liquidChanged)

public:
    // The back wave runs this far behind the front one.
    static constexpr double kBackShift = 0.8 * 3.14159265358979323846;
    static constexpr double kHeightRatio = 1.28;
    static constexpr double kRingTilt = -0.22;
    static constexpr int kBubbleCount = 5;
    // A bubble vanishes this far below the surface.
    static constexpr double kBubbleEnd = 6;

    using QObject::QObject;

    // A point at the top centre, two curved shoulders and a half-circle
    // bottom whose radius is half the width.
    static QPainterPath dropPath(double width);
    static double waveAmplitude(double level);
    // The surface at `phase` plus `shift`: one period across the width,
    // about the height the level leaves above the liquid.
    static QPolygonF wave(double width, double level, double phase, double shift);
    // The drop's part under that surface.
    static QPolygonF liquid(double width, double level, double phase, double shift);
    // A point of the ring at angle `t`: the half with sin t > 0 passes in
    // front of the drop.
    static QPointF ringPoint(double width, double t);
    static QPointF ringCentreOf(double width);
    static QPolygonF ringBand(double width, bool front);

    double dropWidth() const { return m_width; }
    void setDropWidth(double width);
    double dropHeight() const { return m_width * kHeightRatio; }
    static int bubbleCount() { return kBubbleCount; }
    double level() const { return m_level; }
    void setLevel(double level);
    double phase() const { return m_phase; }
    void setPhase(double phase);

    // The polygons go to PathPolyline as variants, which it reads as they are.
    QVariant outlinePolygon() const {
        return QVariant::fromValue(dropPath(m_width).toFillPolygon());
    }
    QVariant highlight() const;
    QVariant ringBack() const { return QVariant::fromValue(ringBand(m_width, false)); }
    QVariant ringFront() const { return QVariant::fromValue(ringBand(m_width, true)); }
    QPointF ringCentre() const { return ringCentreOf(m_width); }
    QVariant liquidFront() const {
        return QVariant::fromValue(liquid(m_width, m_level, m_phase, 0));
    }
    QVariant liquidBack() const {
        return QVariant::fromValue(liquid(m_width, m_level, m_phase, kBackShift));
    }
    QVariantList bubbles() const;

    Q_INVOKABLE QPointF ringAt(double t) const { return ringPoint(m_width, t); }

Q_SIGNALS:
    void shapeChanged();
    void liquidChanged();

private:
    double m_width = 132;
    double m_level = 0;
    double m_phase = 0;
};

} // namespace zivazivu
