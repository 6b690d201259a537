// The translucent backdrop behind the window's content. Where a compositor
// shows what lies behind the window it is a translucent tint of the chosen
// material; without one it paints the material opaque. It owns the veil and
// never takes input.
#pragma once

#include "veil_view.h"

#include <QColor>
#include <QQuickItem>
#include <QSettings>

namespace zivazivu::host {

// The materials a backdrop can take, numbered as the desktop toolkit
// numbers its visual-effect materials.
enum class Material {
    Titlebar = 3,
    Menu = 5,
    Popover = 6,
    Sidebar = 7,
    HeaderView = 10,
    Sheet = 11,
    WindowBackground = 12,
    HudWindow = 13,
    FullScreenUI = 15,
    UnderWindowBackground = 21,
};

class BlurBackdropView : public QQuickItem {
    Q_OBJECT
public:
    BlurBackdropView(const QSettings& defaults, bool translucent, QQuickItem* parent = nullptr);

    // The material named by "blurMaterial": exact names only, popover otherwise.
    static Material configuredMaterial(const QSettings& defaults);

    Material material() const { return m_material; }
    void setMaterial(Material material);
    VeilView* veil() const { return m_veil; }

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    void addVeilOnce();

    const QSettings& m_defaults;
    const bool m_translucent;
    Material m_material = Material::Popover;
    VeilView* const m_veil;
    QMetaObject::Connection m_appearanceConnection;
};

} // namespace zivazivu::host
