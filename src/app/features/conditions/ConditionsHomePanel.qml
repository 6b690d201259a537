pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.State
import Zivazivu.Widgets

// The home page's panel of up to three ongoing conditions; it takes no
// space once it knows there are none, and says so when it could not know.
Column {
    id: root

    // The dialog is made when first opened.
    property ConditionDetailDialog detail: null
    // Held as a script array, which can be sliced.
    readonly property var ongoing: list.ongoing

    signal seeAll

    // An ongoing pregnancy opens in the pregnancy companion.
    function show(view: var): void {
        if (view.opensPregnancy) {
            PregnancyRequests.openPregnancy(view.entry);
            return;
        }
        const entry = view.entry;
        if (!root.detail) {
            root.detail = detailDialog.createObject(root) as ConditionDetailDialog;
            root.detail.changed.connect(() => list.load());
        }
        root.detail.openFor(entry);
    }

    visible: !list.loaded || list.error !== "" || list.ongoing.length > 0
    spacing: 10
    Component.onCompleted: list.load()

    ConditionsScreenState {
        id: list
    }

    Connections {
        target: PregnancyRequests

        function onPregnancyChanged(): void {
            list.load();
        }
    }

    Component {
        id: detailDialog

        ConditionDetailDialog {}
    }

    MSectionHeader {
        width: root.width
        title: L10n.t.cdTitle
        actionLabel: L10n.t.cdTitle
        onAction: root.seeAll()
    }

    MSkeleton {
        width: root.width
        height: 96
        visible: !list.loaded
    }

    KitFailedState {
        width: root.width
        visible: list.loaded && list.error !== "" && list.ongoing.length === 0
        message: list.error
        onAction: list.load()
    }

    Row {
        id: cards

        width: root.width
        spacing: 10
        visible: list.loaded && list.ongoing.length > 0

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
                onClicked: root.show(card.modelData)
            }
        }
    }
}
