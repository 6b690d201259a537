/*
 * Paints one row's ring at a fixed height with the rail above and below it, leaving out the piece
 * before the first row and after the last. All properties share one signal, which the constructor
 * ties to update(), so setting any of them repaints.
 */
#include "features/medical_history/record_sections/timeline_rail_painter.h"

#include <QPainter>

namespace zivazivu {

TimelineRailPainter::TimelineRailPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &TimelineRailPainter::changed, this, [this] { update(); });
}

void TimelineRailPainter::paint(QPainter* painter) {
    const double x = width() / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(lineColor_, 1));
    if (!first_)
        painter->drawLine(QPointF(x, 0), QPointF(x, 11));
    // The ring around 17 with radius 4 reaches from 13 to 21, so lines ending at 11 and starting
    // at 23 leave 2 free on both sides.
    if (!last_)
        painter->drawLine(QPointF(x, 23), QPointF(x, height()));
    painter->setPen(QPen(dotColor_, 1.4));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QPointF(x, 17), 4, 4);
}

} // namespace zivazivu

#include "moc_timeline_rail_painter.cpp"
