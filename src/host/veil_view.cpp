/*
 * Paints a rectangle in the window background colour and keeps it in step with the window it sits
 * in. Entering a scene connects to that window's appearance signal, the slot recomputes the
 * colour, and a changed colour schedules a repaint through updatePaintNode().
 */
#include "veil_view.h"

#include "main_window.h"

#include <QSGRectangleNode>

namespace zivazivu::host {

VeilView::VeilView(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAcceptTouchEvents(false);
}

void VeilView::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // The item may move between windows; without this the former one would go on calling
    // updateColor() here.
    disconnect(m_appearanceConnection);
    if (auto* window = qobject_cast<MainWindow*>(data.window)) {
        m_appearanceConnection =
            connect(window, &MainWindow::effectiveAppearanceChanged, this, &VeilView::updateColor);
    }
    updateColor();
}

void VeilView::updateColor() {
    const auto* window = qobject_cast<const MainWindow*>(this->window());
    const Appearance appearance = window ? window->effectiveAppearance() : systemAppearance();
    const QColor color = windowBackgroundColor(appearance);
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSGNode* VeilView::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // The node passed in is the one returned last time and null at first, so one is created and
    // then reused.
    auto* rect = static_cast<QSGRectangleNode*>(node);
    if (!rect)
        rect = window()->createRectangleNode();
    rect->setRect(boundingRect());
    rect->setColor(m_color);
    return rect;
}

} // namespace zivazivu::host

#include "moc_veil_view.cpp"
