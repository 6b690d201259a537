pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Widgets

// The home page's panel of up to three ongoing conditions, of the list the
// page loaded; it takes no space once it knows there are none, and says so
// when it could not know.
Column {
    id: root

    required property bool loading
    required property bool failed
    // Card views of the ongoing conditions (see conditionView).
    required property var ongoing

    signal seeAll
    signal open(real conditionId)
    signal retry

    visible: root.loading || root.failed || root.ongoing.length > 0
    spacing: 10

    MSectionHeader {
        width: root.width
        title: L10n.t.cdTitle
        actionLabel: L10n.t.cdTitle
        onAction: root.seeAll()
    }

    MSkeleton {
        width: root.width
        height: 96
        visible: root.loading
    }

    KitFailedState {
        width: root.width
        visible: !root.loading && root.failed && root.ongoing.length === 0
        message: L10n.t.cdLoadError
        onAction: root.retry()
    }

    Row {
        id: cards

        width: root.width
        spacing: 10
        visible: !root.loading && root.ongoing.length > 0

        // A panel the home page has let go of lives on, out of the page,
        // until it is deleted: it makes no card of a list that lands
        // meanwhile.
        Repeater {
            model: root.parent ? root.ongoing.slice(0, 3) : []

            ConditionCard {
                id: card

                required property var modelData

                width: (cards.width - 20) / 3
                view: card.modelData
                onClicked: root.open(card.modelData.id)
            }
        }
    }
}
