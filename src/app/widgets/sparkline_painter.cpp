/*
 * Turns a series into a smooth curve scaled to the item and paints it in layers: the fading area,
 * the line up to the current progress, then a dot at the end. The curve is rebuilt from the values
 * at each paint, and any property change schedules one.
 */
#include "widgets/sparkline_painter.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zivazivu {

QPainterPath sparklinePath(const QList<double>& values, double width, double height,
                           double stroke) {
    QPainterPath path;
    const qsizetype n = values.size();
    if (n < 2)
        return path;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    double range = *high - *low;
    // A flat series would divide by zero; with a range of 1 it lies along the bottom, one stroke
    // above the edge.
    if (std::abs(range) < 0.000001)
        range = 1;
    // The lowest value maps to height - stroke and the highest to stroke. For 10, 20, 30 in a 100
    // by 40 box with stroke 2, the middle point is at x 50, y 20.
    auto point = [&](qsizetype k) {
        return QPointF(width / static_cast<double>(n - 1) * static_cast<double>(k),
                       height - (values[k] - *low) / range * (height - 2 * stroke) - stroke);
    };
    path.moveTo(point(0));
    for (qsizetype k = 1; k < n; ++k) {
        const QPointF from = point(k - 1);
        const QPointF to = point(k);
        // Both control points sit halfway across, each at the height of its own end, so the curve
        // is level at every value and never overshoots between two.
        const double midX = (from.x() + to.x()) / 2;
        path.cubicTo(QPointF(midX, from.y()), QPointF(midX, to.y()), to);
    }
    return path;
}

SparklinePainter::SparklinePainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // New values, colours and each step of the drawing-in are painted.
    connect(this, &SparklinePainter::changed, this, [this] { update(); });
}

void SparklinePainter::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    const QPainterPath line = sparklinePath(values_, w, h, strokeWidth_);
    if (line.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);

    QPainterPath area = line;
    // The area drops to the bottom edge under the last point and returns to x 0, where the line
    // began.
    area.lineTo(line.currentPosition().x(), h);
    area.lineTo(0, h);
    area.closeSubpath();
    QLinearGradient fade(0, 0, 0, h);
    QColor top = color_;
    top.setAlphaF(0.28f);
    QColor bottom = color_;
    bottom.setAlphaF(0);
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    painter->fillPath(area, fade);

    const double length = line.length();
    const double drawn = std::clamp(progress_, 0.0, 1.0) * length;
    if (drawn > 0) {
        QPen pen(color_, strokeWidth_, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
        // Dash lengths are in pen widths: one dash of the drawn length, then
        // a gap longer than the whole line.
        pen.setDashPattern({drawn / strokeWidth_, length / strokeWidth_ + 1});
        painter->strokePath(line, pen);
    }
    // The slight tolerance lets the dot appear even if the progress ends just short of 1.
    if (progress_ >= 0.999) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color_);
        painter->drawEllipse(line.currentPosition(), 1.6 * strokeWidth_, 1.6 * strokeWidth_);
    }
}

} // namespace zivazivu

#include "moc_sparkline_painter.cpp"
