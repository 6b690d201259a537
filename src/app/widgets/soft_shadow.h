// A blurred copy of a shape, for the painted scenes that cast shadows.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace zivazivu {

// Paints `shape` (in the painter's current coordinates) filled with `color`
// and blurred with a normal blur of `sigma` device pixels.
void paintBlurredShape(QPainter& painter, const QPainterPath& shape, const QColor& color,
                       double sigma);

// A rounded rectangle's shadow in device pixels, in a form that grows by
// repeating pixels: `image` is the shadow of the box made shorter by `extra`
// device pixels; repeating its column `keep.x() - 1` extra.width() times and
// its row `keep.y() - 1` extra.height() times gives the whole shadow, whose
// top left lands at `topLeft`. A null image when there is nothing to draw.
struct StretchableShadow {
    QImage image;
    QPoint topLeft;
    QPoint keep;
    QSize extra;
};
StretchableShadow roundedRectShadow(const QRectF& deviceBox, double deviceRadius,
                                    const QColor& color, double sigma);

// The same for a rounded rectangle, at a cost that does not grow with its
// size under a transform that only moves and scales alike on both axes.
void paintBlurredRoundedRect(QPainter& painter, const QRectF& box, double radius,
                             const QColor& color, double sigma);

} // namespace zivazivu
