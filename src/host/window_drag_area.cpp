/*
 * Turns a drag on the band into a system move of the window and a double-click into maximising or
 * restoring it. A press only sets a flag; the first movement after it starts the move.
 */
#include "window_drag_area.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace zivazivu::host {

WindowDragArea::WindowDragArea(QQuickItem* parent)
    : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void WindowDragArea::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    event->accept();
}

void WindowDragArea::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressed && window()) {
        // Cleared before the call, so one press starts one move however many move events follow.
        m_pressed = false;
        window()->startSystemMove();
    }
    event->accept();
}

void WindowDragArea::mouseReleaseEvent(QMouseEvent* event) {
    m_pressed = false;
    event->accept();
}

void WindowDragArea::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed = false;
    if (window())
        toggleMaximised(*window());
    event->accept();
}

void toggleMaximised(QWindow& window) {
    if (window.windowStates() & Qt::WindowMaximized)
        window.showNormal();
    else
        window.showMaximized();
}

} // namespace zivazivu::host

#include "moc_window_drag_area.cpp"
