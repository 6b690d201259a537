// The nearest item of a type above an object of the visual tree. The chain
// is walked at each call: a page parked off stage keeps its parent.
#pragma once

#include <QQuickItem>

namespace zivazivu {

inline QQuickItem* itemOf(const QObject* object) {
    for (QObject* o = const_cast<QObject*>(object); o; o = o->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(o))
            return item;
    }
    return nullptr;
}

template <typename T> T* nearestAncestor(const QObject* from) {
    for (QQuickItem* item = itemOf(from); item; item = item->parentItem()) {
        if (auto* match = qobject_cast<T*>(item))
            return match;
    }
    return nullptr;
}

} // namespace zivazivu
