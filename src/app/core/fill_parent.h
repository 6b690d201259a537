// Keeps an item the size of its parent item, as anchors.fill does in QML.
#pragma once

class QQuickItem;

namespace zivazivu {

// Sizes `item` to `parent` now and on every later change of the parent's size.
void fillParent(QQuickItem& item, QQuickItem& parent);

} // namespace zivazivu
