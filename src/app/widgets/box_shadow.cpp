#include "widgets/box_shadow.h"

#include "widgets/shadow_picture_node.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace zivazivu {

BoxShadow::BoxShadow(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &BoxShadow::changed, this, &QQuickItem::update);
}

double BoxShadow::margin() const {
    return std::ceil(3 * sigma()) + std::max(std::abs(offsetX_), std::abs(offsetY_));
}

ShadowShape BoxShadow::shape() const {
    return {radius_, sigma(), offsetX_, offsetY_, margin()};
}

void BoxShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// The picture is painted at the window's pixel ratio.
void BoxShadow::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

QSGNode* BoxShadow::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const QSizeF size(width(), height());
    const double m = margin();
    if (color_.alpha() == 0 || size.width() <= 2 * m || size.height() <= 2 * m) {
        delete node;
        return nullptr;
    }
    auto* picture = static_cast<ShadowPictureNode*>(node);
    if (!picture)
        picture = new ShadowPictureNode;
    picture->update(*window(), shadowPatches(size, shape(), hollow_), shape(), color_);
    return picture;
}

} // namespace zivazivu

#include "moc_box_shadow.cpp"
