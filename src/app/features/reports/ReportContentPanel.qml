pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Reports
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Step 2: the sections the report holds.
KitPanel {
    id: root

    required property ReportsPageState reports

    Column {
        width: parent.width
        spacing: 0

        ReportStepTitle {
            width: parent.width
            step: 2
            title: L10n.t.rpContinutul
            trailing: KitButton {
                objectName: "report-select-all"
                variant: KitButtonVariant.Text
                label: root.reports.allIncluded ? L10n.t.rpDeselecteazaTot : L10n.t.rpSelecteazaTot
                onClicked: root.reports.toggleAll()
            }
        }

        Item {
            width: 1
            height: 4
        }

        Text {
            width: parent.width
            text: L10n.t.rpSectiunileIncluseInRaport
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12, 400)
        }

        Item {
            width: 1
            height: 12
        }

        Flow {
            width: parent.width
            spacing: 8

            Repeater {
                model: root.reports.contentPills

                delegate: KitPill {
                    required property var modelData

                    objectName: "report-key-" + modelData.key
                    label: modelData.label
                    pillState: modelData.selected ? KitPillState.Selected : KitPillState.Normal
                    onClicked: root.reports.toggleKey(modelData.key)
                }
            }
        }

        Text {
            width: parent.width
            topPadding: 12
            visible: root.reports.nothingIncluded
            text: L10n.t.rpAlegeCelPutinOSectiune
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: KitPalette.danger
            font: MText.adjust(MText.small, 12, 500)
        }
    }
}
