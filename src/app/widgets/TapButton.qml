import QtQuick
import QtQuick.Controls

// The button behind a look of the kit's own: it takes keyboard focus, and a
// click, Space or Enter activates it. Pair it with a FocusRing.
AbstractButton {
    id: root

    hoverEnabled: true
    Keys.onEnterPressed: root.clicked()
    Keys.onReturnPressed: root.clicked()

    HoverHandler {
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
