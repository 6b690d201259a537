// Finding a window's items by objectName through the visual tree: list
// delegates and popups are not object children of the page that shows them.
#pragma once

#include <QString>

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

} // namespace zivazivu::testing
