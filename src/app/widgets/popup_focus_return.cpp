#include "widgets/popup_focus_return.h"

#include <QQuickWindow>

#include <utility>

namespace zivazivu {
namespace {

// Dialogs, sheets and menus lie on the window's overlay while they are open.
bool inPopup(const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (at->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

bool holds(const QQuickItem* outer, const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (at == outer)
            return true;
    }
    return false;
}

// Where a closing popup leaves the focus when nobody placed it: on the
// window's content or on a scope around the item it came from.
bool fellBack(const QQuickWindow& window, const QQuickItem* now, const QQuickItem* before) {
    return !now || now == window.contentItem() || holds(now, before);
}

bool canTakeFocus(const QQuickItem* item, const QQuickWindow& window) {
    return item && item->window() == &window && item->isVisible() && item->isEnabled();
}

} // namespace

PopupFocusReturn::PopupFocusReturn(QQuickItem* parent)
    : QQuickItem(parent) {}

void PopupFocusReturn::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    disconnect(m_watch);
    m_watched = data.window;
    m_outside.clear();
    m_inPopup = false;
    if (m_watched)
        m_watch = connect(m_watched, &QQuickWindow::activeFocusItemChanged, this,
                          &PopupFocusReturn::onFocusMoved);
}

void PopupFocusReturn::onFocusMoved() {
    QQuickItem* now = m_watched->activeFocusItem();
    if (inPopup(now)) {
        m_inPopup = true;
        return;
    }
    const bool closed = std::exchange(m_inPopup, false);
    if (closed && m_outside && fellBack(*m_watched, now, m_outside) &&
        canTakeFocus(m_outside, *m_watched)) {
        m_outside->forceActiveFocus(Qt::PopupFocusReason);
        return;
    }
    if (now && now != m_watched->contentItem())
        m_outside = now;
}

} // namespace zivazivu

#include "moc_popup_focus_return.cpp"
