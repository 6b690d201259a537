import QtQuick
import Zivazivu.Widgets

// Two lists of cards: side by side (three fifths and two fifths, 16 apart)
// from 900 px, else the left list followed by the right one. Each card gets
// its column's width and 14 px below it.
Item {
    id: root

    property list<Item> leftItems
    property list<Item> rightItems
    readonly property bool sideBySide: LayoutRules.healthSideBySide(root.width)

    implicitWidth: 900
    implicitHeight: root.sideBySide ? Math.max(leftColumn.implicitHeight, rightColumn.implicitHeight) : leftColumn.implicitHeight + rightColumn.implicitHeight

    function stretch(column: Item, items: list<Item>) {
        for (let i = 0; i < items.length; ++i) {
            items[i].parent = column;
            items[i].width = Qt.binding(() => column.width);
        }
    }

    Column {
        id: leftColumn

        width: root.sideBySide ? (root.width - 16) * 3 / 5 : root.width
        spacing: 14
        bottomPadding: 14
    }

    Column {
        id: rightColumn

        x: root.sideBySide ? leftColumn.width + 16 : 0
        y: root.sideBySide ? 0 : leftColumn.implicitHeight
        width: root.sideBySide ? (root.width - 16) * 2 / 5 : root.width
        spacing: 14
        bottomPadding: 14
    }

    Component.onCompleted: {
        root.stretch(leftColumn, root.leftItems);
        root.stretch(rightColumn, root.rightItems);
    }
}
