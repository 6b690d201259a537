import QtQuick
import Zivazivu.Widgets

// A scrolling row of dark cards, 16 points apart, drawn by `delegate` from
// `cards`; nothing at all without cards.
EdgeFadeScrollView {
    id: root

    required property var cards
    required property Component delegate

    visible: root.cards.length > 0
    height: root.cards.length > 0 ? implicitHeight : 0

    Row {
        spacing: 16

        Repeater {
            model: root.cards
            delegate: root.delegate
        }
    }
}
