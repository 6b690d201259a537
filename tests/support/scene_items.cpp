#include "support/scene_items.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zivazivu::testing {

QQuickItem* findSceneItem(QQuickItem* item, const QString& name, SceneSearch search) {
    if (search == SceneSearch::shownOnly && !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findSceneItem(child, name, search))
            return found;
    }
    return nullptr;
}

QQuickItem* findSceneItem(QQuickWindow& window, const QString& name, SceneSearch search) {
    return findSceneItem(window.contentItem(), name, search);
}

} // namespace zivazivu::testing
