// A blurred copy of a shape, for the painted scenes that cast shadows.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

class QPainter;

namespace zivazivu {

// Paints `shape` (in the painter's current coordinates) filled with `color`
// and blurred with a normal blur of `sigma` device pixels.
void paintBlurredShape(QPainter& painter, const QPainterPath& shape, const QColor& color,
                       double sigma);

// `image` blurred with a normal blur of `sigma` pixels, each premultiplied
// channel alike; what lies beyond its edges counts as transparent.
QImage blurredImage(const QImage& image, double sigma);

} // namespace zivazivu
