import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Widgets

// The home page's panel of up to three ongoing conditions; it takes no
// space once it knows there are none.
Column {
    id: root

    signal seeAll

    visible: !list.loaded || list.ongoing.length > 0
    spacing: 10
    Component.onCompleted: list.load()

    ConditionsScreenState {
        id: list
    }

    Loader {
        id: detail

        visible: false
        active: false

        sourceComponent: ConditionDetailDialog {
            onChanged: list.load()
        }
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

    Row {
        id: cards

        width: root.width
        spacing: 10
        visible: list.loaded

        Repeater {
            model: list.ongoing.slice(0, 3)

            ConditionCard {
                required property var modelData

                width: (cards.width - 20) / 3
                view: modelData
                onClicked: {
                    detail.active = true;
                    (detail.item as ConditionDetailDialog).openFor(modelData.entry);
                }
            }
        }
    }
}
