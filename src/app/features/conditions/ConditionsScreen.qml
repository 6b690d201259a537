pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/conditions": the person's ongoing conditions, then the ended
// ones, with the add button, the empty state and pull-to-refresh.
Item {
    id: root

    Component.onCompleted: Qt.callLater(list.load)

    ConditionsScreenState {
        id: list
    }

    ConditionFormSheet {
        id: form

        onSaved: entry => list.afterAdd()
    }

    ConditionDetailDialog {
        id: detail

        onChanged: list.load()
    }

    HealthScreenScaffold {
        anchors.fill: parent
        title: L10n.t.cdTitle
        addable: true
        addLabel: L10n.t.cdNew
        refreshable: true
        refreshing: list.loading
        onAdd: form.openFor(undefined)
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
                onAdd: form.openFor(undefined)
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
                    onClicked: detail.openFor(modelData.entry)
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
                    onClicked: detail.openFor(modelData.entry)
                }
            }
        }
    }
}
