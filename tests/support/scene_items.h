// Finding a window's items by objectName through the visual tree: list
// delegates and popups are not object children of the page that shows them.
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

class QQuickItem;
class QQuickWindow;

namespace zivazivu::testing {

enum class SceneSearch { everything, shownOnly };

// The first item named `name` at or below `item`, depth first; with
// `shownOnly`, hidden branches are skipped.
QQuickItem* findSceneItem(QQuickItem* item, const QString& name,
                          SceneSearch search = SceneSearch::everything);
QQuickItem* findSceneItem(QQuickWindow& window, const QString& name,
                          SceneSearch search = SceneSearch::everything);

// The shown items at or below `item` whose QML type's name starts with
// `type`, in the visual tree's order.
std::vector<QQuickItem*> shownSceneItemsOf(QQuickItem* item, const char* type);
// `item` or the nearest of its visual ancestors whose QML type's name starts
// with `type`; none when it has no such ancestor.
QQuickItem* sceneAncestorOf(QQuickItem* item, const char* type);
// The first shown text item at or below `item` that reads `text`; none when
// nothing shown reads it.
QQuickItem* shownSceneText(QQuickItem* item, const QString& text);
// Whether a shown text item at or below `item` reads `text`.
bool showsSceneText(QQuickItem* item, const QString& text);
// Where a text item draws its lines, in the window: as wide as its content,
// on the side its alignment (mirrored or not) puts them.
QRectF inkedSceneBox(QQuickItem* text);

} // namespace zivazivu::testing
