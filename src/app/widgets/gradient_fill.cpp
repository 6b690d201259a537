/*
 * Paints a rounded box with a gradient built anew at each paint from the current size, so its
 * fractional end points follow the box. Every property reports through changed, which the
 * constructor ties to a repaint.
 */
#include "widgets/gradient_fill.h"

#include <QLinearGradient>
#include <QPainter>

namespace zivazivu {

GradientFill::GradientFill(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &GradientFill::changed, this, [this] { update(); });
}

void GradientFill::setColors(const QList<QColor>& colors) {
    // An equal value stops here, which spares a repaint and keeps bindings from looping.
    if (colors_ == colors)
        return;
    colors_ = colors;
    emit changed();
}

void GradientFill::setRadius(double radius) {
    if (radius_ == radius)
        return;
    radius_ = radius;
    emit changed();
}

void GradientFill::paint(QPainter* painter) {
    if (colors_.isEmpty())
        return;
    QLinearGradient gradient(startX_ * width(), startY_ * height(), endX_ * width(),
                             endY_ * height());
    // A single colour fills both ends, as the even spacing below would divide by zero.
    if (colors_.size() == 1) {
        gradient.setColorAt(0, colors_.first());
        gradient.setColorAt(1, colors_.first());
    }
    // Three colours land at 0, 0.5 and 1.
    for (qsizetype i = 0; i < colors_.size() && colors_.size() > 1; ++i)
        gradient.setColorAt(static_cast<double>(i) / static_cast<double>(colors_.size() - 1),
                            colors_[i]);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(QRectF(0, 0, width(), height()), radius_, radius_);
}

} // namespace zivazivu

#include "moc_gradient_fill.cpp"
