/*
 * Draws a shadow as textured quads in the scene graph, one quad for each patch. An update first
 * settles the texture, which depends only on the look's key, then rebuilds the geometry from the
 * patches, so a box that merely changes size can keep its picture. The geometry and material are
 * members that the base node only points to.
 */
#include "widgets/shadow_picture_node.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace zivazivu {

ShadowPictureNode::ShadowPictureNode()
    : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0) {
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&m_geometry);
    m_material.setFiltering(QSGTexture::Linear);
    setMaterial(&m_material);
}

ShadowPictureNode::~ShadowPictureNode() = default;

void ShadowPictureNode::update(QQuickWindow& window, const ShadowPatches& patches,
                               const ShadowLook& look) {
    const QString key = look.key();
    if (key != m_pictureKey || !m_texture) {
        // result() blocks until the picture is painted, so the wait here is short only if the look
        // was asked for earlier.
        m_texture.reset(window.createTextureFromImage(shadowPicture(look).result()));
        // The material keeps a bare pointer to the texture, so it must be given the new one
        // whenever the owner is reset.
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
        // Texture coordinates run from 0 to 1, so dividing by the logical size works at every
        // device pixel ratio. A stretched column at 50.5 in a picture 101 wide gets 0.5 on both
        // sides.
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
        // Two triangles share the edge between corners 1 and 2: patch 1 owns vertices 4 to 7 and
        // is indexed 4, 5, 6 and 5, 7, 6.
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
