/*
 * Filters the events of a list's window so that wheel events can be redirected before the window
 * handles them. A wheel event must pass two tests: the pointer is over the visible list, and the
 * list's popup is the topmost item there. If both hold, a copy goes straight to the list and the
 * original stops; otherwise the event goes on unchanged.
 */
#include "integrations/dialog_wheel_relay.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>

namespace zivazivu {
namespace {

QQuickItem* popupItemOf(QQuickItem* item) {
    for (QQuickItem* up = item; up; up = up->parentItem())
        if (up->inherits("QQuickPopupItem"))
            return up;
    return nullptr;
}

bool covers(QQuickItem* item, const QPointF& scenePoint) {
    return item->isVisible() && item->contains(item->mapFromScene(scenePoint));
}

} // namespace

void DialogWheelRelay::attach(QQuickItem* list) {
    if (list && list->window())
        new DialogWheelRelay(list);
}

DialogWheelRelay::DialogWheelRelay(QQuickItem* list)
    : QObject(list)
    , m_list(list) {
    list->window()->installEventFilter(this);
}

bool DialogWheelRelay::listOnTopAt(const QPointF& scenePoint) const {
    QQuickItem* popup = popupItemOf(m_list);
    if (!popup || !popup->parentItem())
        return false;
    // The overlay draws its popups by z, and in the order they came among
    // equals: the topmost that covers the point is the one the user sees.
    QList<QQuickItem*> drawn = popup->parentItem()->childItems();
    // Stability matters for equal z: A, B, C with z 0, 1, 0 become A, C, B, so the search from the
    // back tries B, then C, then A.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    const auto top = std::find_if(drawn.crbegin(), drawn.crend(),
                                  [&](QQuickItem* item) { return covers(item, scenePoint); });
    return top != drawn.crend() && *top == popup;
}

bool DialogWheelRelay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || watched != m_list->window())
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPointF at = wheel->position();
    if (!covers(m_list, at) || !listOnTopAt(at))
        return false;
    QWheelEvent local(m_list->mapFromScene(at), wheel->globalPosition(), wheel->pixelDelta(),
                      wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                      wheel->inverted(), wheel->source(), wheel->pointingDevice());
    // The copy goes to the item, not the window, so this filter does not meet it again.
    QCoreApplication::sendEvent(m_list, &local);
    return true;
}

} // namespace zivazivu
