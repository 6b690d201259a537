#include "widgets/popup_wheel_relay.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>

namespace zivazivu {
namespace {

bool covers(QQuickItem* item, const QPointF& scenePoint) {
    return item->isVisible() && item->contains(item->mapFromScene(scenePoint));
}

// The children of `item` from the one drawn last: by z, and among equals
// the later child above.
QList<QQuickItem*> topFirst(QQuickItem* item) {
    QList<QQuickItem*> drawn = item->childItems();
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

QQuickItem* overlayOf(QQuickWindow* window) {
    const QList<QQuickItem*> children = window->contentItem()->childItems();
    const auto overlay = std::find_if(children.begin(), children.end(), [](QQuickItem* item) {
        return item->inherits("QQuickOverlay");
    });
    return overlay == children.end() ? nullptr : *overlay;
}

// The topmost popup at `scenePoint`, when a modal popup lies below it: the
// case the overlay gets wrong. None when a dimmer or nothing is on top.
QQuickItem* blockedPopupAt(QQuickItem* overlay, const QPointF& scenePoint) {
    QQuickItem* top = nullptr;
    for (QQuickItem* item : topFirst(overlay)) {
        if (!top) {
            if (!covers(item, scenePoint))
                continue;
            if (!item->inherits("QQuickPopupItem"))
                return nullptr;
            top = item;
        } else if (item->isVisible() && item->inherits("QQuickPopupItem") && item->parent() &&
                   item->parent()->property("modal").toBool()) {
            return top;
        }
    }
    return nullptr;
}

// The items under `scenePoint` in `item`'s tree, in the order the window
// offers a wheel: the topmost first, each child before its parent.
void appendTargets(QQuickItem* item, const QPointF& scenePoint, QList<QQuickItem*>& targets) {
    if (!item->isVisible() || !item->isEnabled())
        return;
    for (QQuickItem* child : topFirst(item))
        appendTargets(child, scenePoint, targets);
    if (item->contains(item->mapFromScene(scenePoint)))
        targets.append(item);
}

} // namespace

PopupWheelRelay::PopupWheelRelay(QQuickItem* parent)
    : QQuickItem(parent) {}

void PopupWheelRelay::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    m_watched = data.window;
    // Ahead of every filter of the window, the overlay's among them, which
    // is installed once the first popup is made and would be asked first.
    if (m_watched)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool PopupWheelRelay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || watched != m_watched)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPointF at = wheel->position();
    QQuickItem* overlay = overlayOf(m_watched);
    QQuickItem* popup = overlay && overlay->isVisible() ? blockedPopupAt(overlay, at) : nullptr;
    if (!popup)
        return false;
    QList<QQuickItem*> targets;
    appendTargets(popup, at, targets);
    for (QQuickItem* item : targets) {
        QWheelEvent local(item->mapFromScene(at), wheel->globalPosition(), wheel->pixelDelta(),
                          wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                          wheel->inverted(), wheel->source(), wheel->pointingDevice());
        local.setAccepted(true);
        QCoreApplication::sendEvent(item, &local);
        if (local.isAccepted())
            break;
    }
    return true;
}

} // namespace zivazivu
