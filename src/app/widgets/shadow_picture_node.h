// The scene graph node of a soft shadow: its picture as one texture, drawn
// through the patches that place it around the box.
#pragma once

#include "widgets/shadow_pictures.h"

#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include <memory>

class QQuickWindow;
class QSGTexture;

namespace zivazivu {

class ShadowPictureNode : public QSGGeometryNode {
public:
    ShadowPictureNode();
    ~ShadowPictureNode() override;

    // Takes another picture only when the look changed; otherwise moves the
    // patches.
    void update(QQuickWindow& window, const ShadowPatches& patches, const ShadowLook& look);

private:
    void setPatches(const ShadowPatches& patches);

    QSGGeometry m_geometry;
    QSGTextureMaterial m_material;
    std::unique_ptr<QSGTexture> m_texture;
    QString m_pictureKey;
};

} // namespace zivazivu
