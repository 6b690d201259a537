/*
 * Gathers the geometry and parent signals of an item and its ancestors into the single signal
 * moved(). Setting an item connects the whole chain, and a change of parent anywhere in it
 * connects the chain anew. inView() works from the geometry at the moment it is asked.
 */
#include "widgets/place_watch.h"

#include <QQuickWindow>

namespace zivazivu {

PlaceWatch::PlaceWatch(QObject* parent)
    : QObject(parent) {}

PlaceWatch::~PlaceWatch() {
    forget();
}

void PlaceWatch::setItem(QQuickItem* item) {
    if (item == m_item)
        return;
    m_item = item;
    watch();
    Q_EMIT itemChanged();
}

bool PlaceWatch::inView() const {
    if (!m_item || !m_item->window())
        return false;
    const QRectF box = m_item->mapRectToScene(QRectF(0, 0, m_item->width(), m_item->height()));
    // Rectangles that only touch do not intersect: an item whose top is at 600 in a window 600
    // high is out of view, and so is one without width or height.
    if (!box.intersects(QRectF(QPointF(0, 0), m_item->window()->size())))
        return false;
    for (QQuickItem* above = m_item->parentItem(); above; above = above->parentItem())
        if (above->clip() &&
            !box.intersects(above->mapRectToScene(QRectF(0, 0, above->width(), above->height()))))
            return false;
    return true;
}

void PlaceWatch::watch() {
    // Without dropping the old connections first, one change would emit moved() several times.
    forget();
    if (!m_item)
        return;
    const auto moved = [this] { Q_EMIT this->moved(); };
    for (QQuickItem* each = m_item; each; each = each->parentItem()) {
        m_connections.push_back(connect(each, &QQuickItem::xChanged, this, moved));
        m_connections.push_back(connect(each, &QQuickItem::yChanged, this, moved));
        m_connections.push_back(connect(each, &QQuickItem::widthChanged, this, moved));
        m_connections.push_back(connect(each, &QQuickItem::heightChanged, this, moved));
        // The ancestors are others now, so the chain is rebuilt before anyone is told.
        m_connections.push_back(connect(each, &QQuickItem::parentChanged, this, [this] {
            watch();
            Q_EMIT this->moved();
        }));
    }
    // Ancestors can outlive the item, and would go on reporting moves for it.
    m_connections.push_back(connect(m_item, &QObject::destroyed, this, [this] { forget(); }));
}

void PlaceWatch::forget() {
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
}

} // namespace zivazivu

#include "moc_place_watch.cpp"
