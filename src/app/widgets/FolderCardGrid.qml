import QtQuick
import Zivazivu.Widgets

// Lays cards out in one to three equal columns by the width available,
// 16 px apart; a card keeps its own height and the last row does not stretch.
Flow {
    id: root

    property list<Item> cards
    readonly property real cardWidth: LayoutRules.folderWidth(root.width)

    spacing: 16

    onCardWidthChanged: root.resize()
    Component.onCompleted: root.resize()

    function resize() {
        for (let i = 0; i < root.cards.length; ++i) {
            root.cards[i].parent = root;
            root.cards[i].width = root.cardWidth;
        }
    }
}
