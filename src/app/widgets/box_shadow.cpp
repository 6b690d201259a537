#include "widgets/box_shadow.h"

#include "widgets/soft_shadow.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace zivazivu {
namespace {

// The shadow's pieces over the one texture they share.
class ShadowNode final : public QSGNode {
public:
    std::unique_ptr<QSGTexture> texture;
};

// One axis of the stretch: the kept start, the repeated pixel and the rest,
// as texture spans and the device spans they cover.
struct Span {
    int from, to;      // in the texture
    int start, length; // in device pixels from the image's start
};

std::array<Span, 3> spans(int size, int keep, int extra) {
    return {{{0, keep, 0, keep},
             {keep - 1, keep, keep, extra},
             {keep, size, keep + extra, size - keep}}};
}

} // namespace

BoxShadow::BoxShadow(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &BoxShadow::changed, this, [this] { update(); });
    // The blur is made in device pixels; another screen may have others.
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        if (window)
            connect(window, &QWindow::screenChanged, this, [this] { update(); });
    });
}

double BoxShadow::margin() const {
    return std::ceil(3 * sigma()) + std::max(std::abs(offsetX_), std::abs(offsetY_));
}

void BoxShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* BoxShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    const double m = margin();
    const QRectF box(m + offsetX_, m + offsetY_, width() - 2 * m, height() - 2 * m);
    if (color_.alpha() == 0 || box.isEmpty() || !window())
        return nullptr;
    const double dpr = window()->effectiveDevicePixelRatio();
    const QRectF deviceBox(box.topLeft() * dpr, box.size() * dpr);
    const StretchableShadow shadow =
        roundedRectShadow(deviceBox, radius_ * dpr, color_, sigma() * dpr);
    if (shadow.image.isNull())
        return nullptr;
    auto* node = new ShadowNode;
    node->texture.reset(window()->createTextureFromImage(shadow.image));
    for (const Span& x : spans(shadow.image.width(), shadow.keep.x(), shadow.extra.width()))
        for (const Span& y : spans(shadow.image.height(), shadow.keep.y(), shadow.extra.height())) {
            if (x.length <= 0 || y.length <= 0 || x.to <= x.from || y.to <= y.from)
                continue;
            QSGImageNode* piece = window()->createImageNode();
            piece->setTexture(node->texture.get());
            piece->setFiltering(QSGTexture::Nearest);
            piece->setSourceRect(QRectF(x.from, y.from, x.to - x.from, y.to - y.from));
            piece->setRect(QRectF((shadow.topLeft.x() + x.start) / dpr,
                                  (shadow.topLeft.y() + y.start) / dpr, x.length / dpr,
                                  y.length / dpr));
            node->appendChildNode(piece);
        }
    return node;
}

} // namespace zivazivu

#include "moc_box_shadow.cpp"
