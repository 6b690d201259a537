#include "widgets/shadow_picture_node.h"

#include <QCache>
#include <QMutex>
#include <QQuickWindow>
#include <QSGTexture>

namespace zivazivu {
namespace {

// Cards of one kind share a shadow's picture; the window's render threads
// may ask for one at once.
QImage cachedPicture(const QString& key, QSizeF size, const ShadowShape& shape, const QColor& color,
                     double devicePixelRatio) {
    static QMutex lock;
    static QCache<QString, QImage> pictures(16 << 20);
    const QMutexLocker locked(&lock);
    if (const QImage* picture = pictures.object(key))
        return *picture;
    auto* picture = new QImage(paintShadowPicture(size, shape, color, devicePixelRatio));
    const QImage copy = *picture;
    pictures.insert(key, picture, qsizetype(picture->sizeInBytes()));
    return copy;
}

} // namespace

ShadowPictureNode::ShadowPictureNode()
    : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0) {
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&m_geometry);
    m_material.setFiltering(QSGTexture::Linear);
    setMaterial(&m_material);
}

ShadowPictureNode::~ShadowPictureNode() = default;

void ShadowPictureNode::update(QQuickWindow& window, const ShadowPatches& patches,
                               const ShadowShape& shape, const QColor& color) {
    const double ratio = window.effectiveDevicePixelRatio();
    const QString key = QStringLiteral("%1x%2 r%3 s%4 o%5,%6 m%7 %8 @%9")
                            .arg(patches.pictureSize.width())
                            .arg(patches.pictureSize.height())
                            .arg(shape.radius)
                            .arg(shape.sigma)
                            .arg(shape.offsetX)
                            .arg(shape.offsetY)
                            .arg(shape.margin)
                            .arg(color.name(QColor::HexArgb))
                            .arg(ratio);
    if (key != m_pictureKey || !m_texture) {
        const QImage picture = cachedPicture(key, patches.pictureSize, shape, color, ratio);
        m_texture.reset(window.createTextureFromImage(picture));
        m_material.setTexture(m_texture.get());
        m_pictureKey = key;
        markDirty(DirtyMaterial);
    }
    setPatches(patches);
}

void ShadowPictureNode::setPatches(const ShadowPatches& patches) {
    const qsizetype count = patches.patches.size();
    m_geometry.allocate(int(count * 4), int(count * 6));
    QSGGeometry::TexturedPoint2D* vertices = m_geometry.vertexDataAsTexturedPoint2D();
    quint16* indices = m_geometry.indexDataAsUShort();
    const QSizeF picture = patches.pictureSize;
    for (qsizetype i = 0; i < count; ++i) {
        const QRectF target = patches.patches[i].target;
        const QRectF source = patches.patches[i].source;
        const double left = source.left() / picture.width();
        const double right = source.right() / picture.width();
        const double top = source.top() / picture.height();
        const double bottom = source.bottom() / picture.height();
        QSGGeometry::TexturedPoint2D* corner = vertices + i * 4;
        corner[0].set(float(target.left()), float(target.top()), float(left), float(top));
        corner[1].set(float(target.right()), float(target.top()), float(right), float(top));
        corner[2].set(float(target.left()), float(target.bottom()), float(left), float(bottom));
        corner[3].set(float(target.right()), float(target.bottom()), float(right), float(bottom));
        const auto first = quint16(i * 4);
        quint16* triangle = indices + i * 6;
        triangle[0] = first;
        triangle[1] = first + 1;
        triangle[2] = first + 2;
        triangle[3] = first + 1;
        triangle[4] = first + 3;
        triangle[5] = first + 2;
    }
    markDirty(DirtyGeometry);
}

} // namespace zivazivu
