/*
 * Copies the parent's size once, then follows width and height separately; `item` is the
 * connections' context, so they end with it.
 */
#include "core/fill_parent.h"

#include <QQuickItem>

namespace zivazivu {

void fillParent(QQuickItem& item, QQuickItem& parent) {
    item.setSize(parent.size());
    QObject::connect(&parent, &QQuickItem::widthChanged, &item,
                     [&item, &parent] { item.setWidth(parent.width()); });
    QObject::connect(&parent, &QQuickItem::heightChanged, &item,
                     [&item, &parent] { item.setHeight(parent.height()); });
}

} // namespace zivazivu
