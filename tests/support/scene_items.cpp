/*
 * Searches a Qt Quick scene by walking each item's visual children, depth first, so that window
 * tests can find items by object name, type or shown text. The searches share no state and hand
 * back pointers to items the scene still owns. The upward walk and the text box calculation start
 * from an item that such a search has found.
 */
#include "support/scene_items.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zivazivu::testing {

namespace {

void collectShown(QQuickItem* item, const char* type, std::vector<QQuickItem*>& found) {
    // In Qt Quick an item under a hidden parent reads as hidden too, so leaving the whole branch
    // here loses no shown item.
    if (!item->isVisible())
        return;
    // A type defined in QML gets a generated suffix on its class name, so only the start can
    // match. "ButtonFace" therefore also finds a type called ButtonFaceSmall.
    if (QByteArray(item->metaObject()->className()).startsWith(type))
        found.push_back(item);
    for (QQuickItem* child : item->childItems())
        collectShown(child, type, found);
}

} // namespace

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

std::vector<QQuickItem*> shownSceneItemsOf(QQuickItem* item, const char* type) {
    std::vector<QQuickItem*> found;
    collectShown(item, type, found);
    return found;
}

QQuickItem* sceneAncestorOf(QQuickItem* item, const char* type) {
    for (; item; item = item->parentItem())
        if (QByteArray(item->metaObject()->className()).startsWith(type))
            return item;
    return nullptr;
}

QQuickItem* shownSceneText(QQuickItem* item, const QString& text) {
    if (!item || !item->isVisible())
        return nullptr;
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownSceneText(child, text))
            return found;
    return nullptr;
}

bool showsSceneText(QQuickItem* item, const QString& text) {
    return shownSceneText(item, text) != nullptr;
}

QRectF inkedSceneBox(QQuickItem* text) {
    const qreal width = text->property("contentWidth").toReal();
    const int align = text->property("effectiveHorizontalAlignment").toInt();
    qreal left = 0;
    // The effective alignment already takes mirroring into account. For an item 100 wide with
    // content 40 wide, left is 60 when right-aligned, 30 when centred and otherwise 0.
    if (align == Qt::AlignRight)
        left = text->width() - width;
    else if (align == Qt::AlignHCenter)
        left = (text->width() - width) / 2;
    return text->mapRectToScene(QRectF(left, 0, width, text->height()));
}

} // namespace zivazivu::testing
