/*
 * Hit-tests the border of the window and hands a press there to the system's resize. The other
 * methods rest on edgesAt(): contains() uses it to let points off the border pass to the items
 * below, the press handler to choose the edges and the hover handler to choose the cursor.
 */
#include "window_resize_edges.h"

#include <QCursor>
#include <QMouseEvent>
#include <QQuickWindow>

namespace zivazivu::host {
namespace {

Qt::CursorShape cursorFor(Qt::Edges edges) {
    // Corners are compared exactly and come first, because the test for the left and right sides
    // below would match them too.
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    if (edges & (Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeHorCursor;
    return Qt::SizeVerCursor;
}

} // namespace

WindowResizeEdges::WindowResizeEdges(QQuickItem* parent)
    : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

Qt::Edges WindowResizeEdges::edgesAt(const QPointF& point) const {
    const QWindow* w = window();
    if (w && (w->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return {};
    // The reach itself is excluded, and a negative distance, meaning a point outside the item,
    // does not match.
    const auto near = [](qreal distance, qreal reach) { return distance >= 0 && distance < reach; };
    const qreal right = width() - point.x();
    const qreal bottom = height() - point.y();
    const bool onBand = near(point.x(), kBand) || near(point.y(), kBand) || near(right, kBand) ||
                        near(bottom, kBand);
    if (!onBand)
        return {};
    // On the band, within a corner's reach of a side, that side's edge too.
    Qt::Edges edges;
    // In an area 400 by 300, (3, 10) is on the band and within 14 of two sides, so it gives left
    // and top; (3, 100) gives left alone, and (10, 10) has already returned, being 5 or more from
    // each side.
    if (near(point.x(), kCorner))
        edges |= Qt::LeftEdge;
    else if (near(right, kCorner))
        edges |= Qt::RightEdge;
    if (near(point.y(), kCorner))
        edges |= Qt::TopEdge;
    else if (near(bottom, kCorner))
        edges |= Qt::BottomEdge;
    return edges;
}

bool WindowResizeEdges::contains(const QPointF& point) const {
    return edgesAt(point) != Qt::Edges();
}

void WindowResizeEdges::mousePressEvent(QMouseEvent* event) {
    const Qt::Edges edges = edgesAt(event->position());
    if (edges == Qt::Edges() || !window()) {
        event->ignore();
        return;
    }
    window()->startSystemResize(edges);
    event->accept();
}

void WindowResizeEdges::hoverMoveEvent(QHoverEvent* event) {
    const Qt::Edges edges = edgesAt(event->position());
    if (edges == Qt::Edges())
        unsetCursor();
    else
        setCursor(cursorFor(edges));
}

void WindowResizeEdges::hoverLeaveEvent(QHoverEvent*) {
    unsetCursor();
}

} // namespace zivazivu::host

#include "moc_window_resize_edges.cpp"
