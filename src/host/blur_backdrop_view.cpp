/*
 * Paints the backdrop as one quad with a vertical gradient, coloured by the material and the
 * window's appearance. Changes of material, size or appearance only call update(); the scene graph
 * then calls updatePaintNode, which works out colours and corners afresh. Entering a window also
 * hooks up the appearance signal and puts the veil in place, with its look taken from the
 * defaults.
 */
#include "blur_backdrop_view.h"

#include "host_defaults.h"
#include "main_window.h"

#include "core/fill_parent.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <array>
#include <utility>

namespace zivazivu::host {
namespace {

// Popover has no entry because configuredMaterial falls back to it, so the name "popover" and an
// unknown name end in the same place.
constexpr std::array<std::pair<const char*, Material>, 9> kMaterialNames{{
    {"sidebar", Material::Sidebar},
    {"menu", Material::Menu},
    {"headerView", Material::HeaderView},
    {"titlebar", Material::Titlebar},
    {"fullScreenUI", Material::FullScreenUI},
    {"underWindowBackground", Material::UnderWindowBackground},
    {"windowBackground", Material::WindowBackground},
    {"hudWindow", Material::HudWindow},
    {"sheet", Material::Sheet},
}};

// The colour each material shows over a neutral desktop, light and dark.
QColor materialTint(Material material, Appearance appearance) {
    const bool dark = appearance == Appearance::Dark;
    switch (material) {
    case Material::Titlebar:
        return dark ? QColor(0x2C, 0x2C, 0x2E) : QColor(0xE9, 0xE9, 0xEB);
    case Material::Menu:
        return dark ? QColor(0x2A, 0x2A, 0x2C) : QColor(0xF0, 0xF0, 0xF2);
    case Material::Popover:
        return dark ? QColor(0x2B, 0x2B, 0x2E) : QColor(0xF4, 0xF4, 0xF6);
    case Material::Sidebar:
        return dark ? QColor(0x26, 0x25, 0x28) : QColor(0xE8, 0xE6, 0xEC);
    case Material::HeaderView:
        return dark ? QColor(0x2E, 0x2E, 0x30) : QColor(0xF6, 0xF6, 0xF7);
    case Material::Sheet:
        return dark ? QColor(0x28, 0x28, 0x2A) : QColor(0xF5, 0xF5, 0xF5);
    case Material::WindowBackground:
        return windowBackgroundColor(appearance);
    case Material::HudWindow:
        return dark ? QColor(0x1E, 0x1E, 0x20) : QColor(0x3A, 0x3A, 0x3C);
    case Material::FullScreenUI:
        return dark ? QColor(0x1F, 0x1F, 0x21) : QColor(0xF2, 0xF2, 0xF2);
    case Material::UnderWindowBackground:
        return dark ? QColor(0x1C, 0x1C, 0x1E) : QColor(0xDC, 0xDC, 0xE0);
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return windowBackgroundColor(appearance);
}

// Builds one corner of the quad, with colour channels scaled by alpha and the fraction dropped: a
// red of 43 at alpha 0.86 is stored as 36.
QSGGeometry::ColoredPoint2D vertex(float x, float y, const QColor& c) {
    // The vertex-colour material expects premultiplied colours.
    const float a = c.alphaF();
    return {x,
            y,
            static_cast<uchar>(c.red() * a),
            static_cast<uchar>(c.green() * a),
            static_cast<uchar>(c.blue() * a),
            static_cast<uchar>(c.alpha())};
}

} // namespace

// Keeps a reference to the defaults, which must outlive this item because the veil's look is read
// from them later. The veil gets its owner here but its visual parent only in addVeilOnce().
BlurBackdropView::BlurBackdropView(const QSettings& defaults, bool translucent, QQuickItem* parent)
    : QQuickItem(parent)
    , m_defaults(defaults)
    , m_translucent(translucent)
    , m_veil(new VeilView) {
    m_veil->setParent(this);
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAcceptTouchEvents(false);
}

Material BlurBackdropView::configuredMaterial(const QSettings& defaults) {
    const QString name = blurMaterialName(defaults);
    // The comparison is case-sensitive, so "Menu" does not match "menu" and gives the fallback.
    for (const auto& [candidate, material] : kMaterialNames) {
        if (name == QLatin1String(candidate))
            return material;
    }
    return Material::Popover;
}

void BlurBackdropView::setMaterial(Material material) {
    if (material == m_material)
        return;
    m_material = material;
    update();
}

void BlurBackdropView::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // Drops the link to the previous window first, so that a move between windows leaves no old
    // signal repainting this item. On removal from a scene data.window is null and nothing is
    // connected again.
    disconnect(m_appearanceConnection);
    if (auto* window = qobject_cast<MainWindow*>(data.window)) {
        m_appearanceConnection =
            connect(window, &MainWindow::effectiveAppearanceChanged, this, [this] { update(); });
    }
    if (data.window)
        addVeilOnce();
}

void BlurBackdropView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The vertices hold the item's width and height, so a new size needs new geometry.
    update();
}

void BlurBackdropView::addVeilOnce() {
    // The visual parent marks the work as done: entering a second window neither reads the
    // defaults again nor resets the veil.
    if (m_veil->parentItem())
        return;
    const VeilLook look = veilLook(m_defaults);
    fillParent(*m_veil, *this);
    m_veil->setOpacity(look.opacity);
    m_veil->setVisible(!look.hidden);
    m_veil->setParentItem(this);
}

QSGNode* BlurBackdropView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The scene graph passes back the node returned last time, or null at first. This method
    // returns no other node type, which is what makes the cast valid.
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 4);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        node->setGeometry(geometry);
        // The ownership flags make the node delete its geometry and material with itself; without
        // them both would leak.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    const auto* window = qobject_cast<const MainWindow*>(this->window());
    // In a window that is not a MainWindow there is no forced appearance to ask for, so the
    // system's is used.
    const Appearance appearance = window ? window->effectiveAppearance() : systemAppearance();
    QColor top = materialTint(m_material, appearance);
    // A soft fall of light from the top stands in for the blurred desktop.
    QColor bottom = appearance == Appearance::Dark ? top.darker(118) : top.darker(106);
    // The bottom edge is a little less see-through than the top. When not translucent, both keep
    // the full alpha of the tint.
    if (m_translucent) {
        top.setAlphaF(0.86);
        bottom.setAlphaF(0.9);
    }
    const auto w = static_cast<float>(width());
    const auto h = static_cast<float>(height());
    auto* v = node->geometry()->vertexDataAsColoredPoint2D();
    // Strip order is top left, top right, bottom left, bottom right, so the two triangles share a
    // diagonal and cover the whole item.
    v[0] = vertex(0, 0, top);
    v[1] = vertex(w, 0, top);
    v[2] = vertex(0, h, bottom);
    v[3] = vertex(w, h, bottom);
    // The vertices were written in place, so the renderer must be told to take them up again.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace zivazivu::host

#include "moc_blur_backdrop_view.cpp"
