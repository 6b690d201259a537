pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.State
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/conditions": the person's ongoing conditions, then the ended
// ones, with the add button, the empty state and pull-to-refresh.
Item {
    id: root

    // The dialogs are made when first opened.
    property ConditionFormSheet form: null
    property ConditionDetailDialog detail: null

    function add(): void {
        if (!root.form) {
            root.form = formSheet.createObject(root) as ConditionFormSheet;
            root.form.saved.connect(entry => list.afterAdd());
        }
        root.form.openFor(undefined);
    }

    // An ongoing pregnancy opens in the pregnancy companion, as a page of its
    // own from this full list (the home panel opens it as a card).
    function show(view: var): void {
        if (view.opensPregnancy) {
            PregnancyRequests.openPregnancy(view.entry, false);
            return;
        }
        const entry = view.entry;
        if (!root.detail) {
            root.detail = detailDialog.createObject(root) as ConditionDetailDialog;
            root.detail.changed.connect(() => list.load());
        }
        root.detail.openFor(entry);
    }

    Component.onCompleted: firstLoad.start()

    ConditionsScreenState {
        id: list
    }

    Connections {
        target: PregnancyRequests

        function onPregnancyChanged(): void {
            list.load();
        }
    }

    // Once the screen is laid out.
    Timer {
        id: firstLoad

        interval: 0
        onTriggered: list.load()
    }

    Component {
        id: formSheet

        ConditionFormSheet {}
    }

    Component {
        id: detailDialog

        ConditionDetailDialog {}
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.cdTitle
        addable: true
        addLabel: L10n.t.cdNew
        refreshable: true
        refreshing: list.loading
        onAdd: root.add()
        onRefresh: list.load()

        Column {
            width: parent ? parent.width : 0
            spacing: 10

            Repeater {
                model: list.loaded ? 0 : 2

                MSkeleton {
                    required property int index

                    height: 96
                }
            }

            EmptyConditions {
                width: parent.width
                visible: list.loaded && list.error === "" && list.ongoing.length === 0 && list.ended.length === 0
                onAdd: root.add()
            }

            KitFailedState {
                width: parent.width
                visible: list.error !== "" && list.ongoing.length === 0 && list.ended.length === 0
                message: list.error
                onAction: list.load()
            }

            Text {
                width: parent.width
                visible: list.error !== "" && (list.ongoing.length > 0 || list.ended.length > 0)
                text: list.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textTertiary
                font: MText.small
            }

            MSectionHeader {
                width: parent.width
                visible: list.ongoing.length > 0
                title: L10n.t.cdActiveSection
            }

            Repeater {
                model: list.ongoing

                ConditionCard {
                    id: card

                    required property var modelData

                    width: parent.width
                    view: card.modelData
                    onClicked: root.show(card.modelData)
                }
            }

            MSectionHeader {
                width: parent.width
                visible: list.ended.length > 0
                title: L10n.t.cdPastSection
            }

            Repeater {
                model: list.ended

                ConditionCard {
                    id: endedCard

                    required property var modelData

                    width: parent.width
                    view: endedCard.modelData
                    dimmed: true
                    onClicked: root.show(endedCard.modelData)
                }
            }
        }
    }
}
