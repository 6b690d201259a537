pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Features.HomeStats
import Zivazivu.Widgets

// A scrolling row of dark cards, 16 points apart: the compact fitness card
// when there is one, then a stat card for each of `cards`; nothing at all
// without cards. The cards stand by position: a list that lands changes
// what they show, not the cards.
EdgeFadeScrollView {
    id: root

    // homeStatCardView of each card.
    required property var cards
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
            model: root.cards.length

            HomeStatCard {
                required property int index

                card: root.cards[index]
                onOpen: route => root.navigate(route)
            }
        }
    }
}
