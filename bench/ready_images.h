// How many of a scene's images have loaded from one image provider.
#pragma once

#include <QQuickItem>
#include <QString>

namespace zivazivu::bench {

// The images under `root` whose source starts with `prefix` and that are
// ready (QQuickImage's status 1).
inline int readyImages(QQuickItem* root, const QString& prefix) {
    int ready = 0;
    for (QQuickItem* item : root->childItems()) {
        if (item->inherits("QQuickImage") && item->property("status").toInt() == 1 &&
            item->property("source").toString().startsWith(prefix))
            ++ready;
        ready += readyImages(item, prefix);
    }
    return ready;
}

} // namespace zivazivu::bench
