#include "widgets/box_shadow.h"

#include "widgets/soft_shadow.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zivazivu {

BoxShadow::BoxShadow(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &BoxShadow::changed, this, [this] { update(); });
}

double BoxShadow::margin() const {
    return std::ceil(3 * sigma()) + std::max(std::abs(offsetX_), std::abs(offsetY_));
}

void BoxShadow::paint(QPainter* painter) {
    const double m = margin();
    const QRectF box(m + offsetX_, m + offsetY_, width() - 2 * m, height() - 2 * m);
    if (color_.alpha() == 0 || box.isEmpty())
        return;
    QPainterPath shape;
    shape.addRoundedRect(box, radius_, radius_);
    paintBlurredShape(*painter, shape, color_, sigma() * painter->transform().m11());
}

} // namespace zivazivu

#include "moc_box_shadow.cpp"
