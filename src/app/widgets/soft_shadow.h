// A blurred copy of a shape, for the painted scenes that cast shadows.
#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace zivazivu {

// Paints `shape` (in the painter's current coordinates) filled with `color`
// and blurred with a normal blur of `sigma` device pixels.
void paintBlurredShape(QPainter& painter, const QPainterPath& shape, const QColor& color,
                       double sigma);

} // namespace zivazivu
