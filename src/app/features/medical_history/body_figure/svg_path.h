// SVG path data ("M10 10 l5 .5 a2 2 0 1 0 4 0 z") read into drawing calls.
// Qt keeps its own reader private, so the figure's artwork is read here.
#pragma once

#include <QPointF>
#include <QStringView>

namespace zivazivu {

// Receives the segments in absolute coordinates; arcs arrive as cubics.
class PathSink {
public:
    virtual ~PathSink() = default;
    virtual void moveTo(QPointF p) = 0;
    virtual void lineTo(QPointF p) = 0;
    virtual void cubicTo(QPointF c1, QPointF c2, QPointF p) = 0;
    virtual void quadTo(QPointF c, QPointF p) = 0;
    virtual void close() = 0;
};

// Feeds `data` into `sink` and tells whether all of it was read. As SVG
// renders an erroneous path, it stops at the first error and keeps what came
// before it (the segment in error is not drawn).
bool parseSvgPath(QStringView data, PathSink& sink);

} // namespace zivazivu
