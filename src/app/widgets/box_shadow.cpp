/*
 * Sizes a blurred shadow and hands its painting to shared picture code. Each change of look, size,
 * window or pixel ratio goes two ways: prepare asks for the picture ahead of the frame, and update
 * schedules updatePaintNode, which fills the scene graph node. Both go through shows, patches and
 * look, so they ask for the same picture.
 */
#include "widgets/box_shadow.h"

#include "widgets/shadow_picture_node.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace zivazivu {

BoxShadow::BoxShadow(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &BoxShadow::changed, this, [this] {
        prepare();
        update();
    });
}

double BoxShadow::margin() const {
    // Three sigmas hold nearly the whole blur: blur 10 gives sigma 6.27, so 19, and an offset of 4
    // makes it 23.
    return std::ceil(3 * sigma()) + std::max(std::abs(offsetX_), std::abs(offsetY_));
}

ShadowShape BoxShadow::shape() const {
    return {radius_, sigma(), offsetX_, offsetY_, margin()};
}

bool BoxShadow::shows() const {
    // The item includes the margin on both sides, so a size of 2 * m or less means the box itself
    // is empty.
    const double m = margin();
    return color_.alpha() != 0 && width() > 2 * m && height() > 2 * m;
}

ShadowPatches BoxShadow::patches() const {
    return shadowPatches(size(), shape(), hollow_);
}

ShadowLook BoxShadow::look(const ShadowPatches& patches) const {
    return {patches.pictureSize, shape(), color_, window()->effectiveDevicePixelRatio()};
}

void BoxShadow::prepare() {
    // look reads the window's pixel ratio, so the window must be tested first; waiting for
    // completion spares pictures for half-set properties.
    if (isComponentComplete() && window() && shows())
        shadowPicture(look(patches()));
}

void BoxShadow::componentComplete() {
    QQuickItem::componentComplete();
    prepare();
}

void BoxShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        prepare();
        update();
    }
}

// The picture is painted at the window's pixel ratio.
void BoxShadow::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        prepare();
        update();
    }
}

QSGNode* BoxShadow::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // The node passed in belongs to this item, so it is deleted here before null is returned in
    // its place.
    if (!shows()) {
        delete node;
        return nullptr;
    }
    auto* picture = static_cast<ShadowPictureNode*>(node);
    if (!picture)
        picture = new ShadowPictureNode;
    const ShadowPatches now = patches();
    picture->update(*window(), now, look(now));
    return picture;
}

} // namespace zivazivu

#include "moc_box_shadow.cpp"
