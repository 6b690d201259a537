import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/conditions": the person's ongoing conditions, then the ended
// ones, with the add button, the empty state and pull-to-refresh.
Item {
    id: root

    function add(): void {
        form.active = true;
        (form.item as ConditionFormSheet).openFor(undefined);
    }

    function show(entry: var): void {
        detail.active = true;
        (detail.item as ConditionDetailDialog).openFor(entry);
    }

    Component.onCompleted: Qt.callLater(list.load)

    ConditionsScreenState {
        id: list
    }

    // The dialogs are made when first opened.
    Loader {
        id: form

        active: false

        sourceComponent: ConditionFormSheet {
            onSaved: entry => list.afterAdd()
        }
    }

    Loader {
        id: detail

        active: false

        sourceComponent: ConditionDetailDialog {
            onChanged: list.load()
        }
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
                visible: list.loaded && list.ongoing.length === 0 && list.ended.length === 0
                onAdd: root.add()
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
                    required property var modelData

                    width: parent.width
                    view: modelData
                    onClicked: root.show(modelData.entry)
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
                    required property var modelData

                    width: parent.width
                    view: modelData
                    dimmed: true
                    onClicked: root.show(modelData.entry)
                }
            }
        }
    }
}
