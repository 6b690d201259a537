// The appointment screen's two drawings, made of vector paths only: a
// doctor (or a laboratory worker) and an imaginary street map with a
// dashed route and a pin. Positions are fractions of the canvas; the pin,
// the dashes and the line widths keep their pixel sizes.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <vector>

class QPainter;

namespace zivazivu {

struct DrawingLook {
    QColor color;
    bool dark = false;
    // The doctor: a laboratory worker. The map: dimmed, without route or pin.
    bool flag = false;

    friend bool operator==(const DrawingLook&, const DrawingLook&) = default;
};

void paintDoctor(QPainter& painter, QSizeF size, const DrawingLook& look);
void paintMap(QPainter& painter, QSizeF size, const DrawingLook& look);

// The pieces of a polyline from each multiple of `every` to `length` past
// it, cut by path length.
std::vector<QPainterPath> dashPieces(const std::vector<QPointF>& points, double length,
                                     double every);

} // namespace zivazivu
