pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Widgets

// A scrolling row of dark cards, 16 points apart: the compact fitness card
// when there is one, then those `delegate` draws from `cards`; nothing at
// all without cards.
EdgeFadeScrollView {
    id: root

    required property var cards
    required property Component delegate
    // fitnessFocusView of the layout's first "fitness" entry, or undefined.
    property var fitness

    readonly property int count: root.cards.length + (root.fitness ? 1 : 0)

    signal navigate(string route)

    visible: root.count > 0
    height: root.count > 0 ? implicitHeight : 0

    Row {
        spacing: 16

        Repeater {
            model: root.fitness ? 1 : 0

            FitnessHomeCard {
                view: root.fitness
                compact: true
                onTapped: root.navigate(root.fitness.route)
            }
        }

        Repeater {
            model: root.cards
            delegate: root.delegate
        }
    }
}
