pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Reports
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Step 1: the period, with the custom range and its picker.
KitPanel {
    id: root

    required property ReportsPageState reports

    signal pickRange

    Column {
        width: parent.width
        spacing: 0

        ReportStepTitle {
            width: parent.width
            step: 1
            title: L10n.t.rpPerioada2
        }

        Item {
            width: 1
            height: 4
        }

        Text {
            width: parent.width
            text: L10n.t.rpCeIntervalDeTimpAcopera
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
                model: root.reports.periodPills

                delegate: KitPill {
                    required property var modelData

                    objectName: "report-period-" + modelData.period
                    label: modelData.label
                    pillState: modelData.selected ? KitPillState.Selected : KitPillState.Normal
                    onClicked: root.reports.choosePeriod(modelData.period)
                }
            }
        }

        Row {
            width: parent.width
            visible: root.reports.custom
            topPadding: 12
            spacing: 8

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Glyphs.calendar
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.family: Glyphs.family
                font.pixelSize: 16
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - 24 - change.width - 8)
                text: root.reports.rangeText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 14, 500)
            }

            KitButton {
                id: change

                objectName: "report-range-change"
                variant: KitButtonVariant.Text
                label: root.reports.rangeChosen ? L10n.t.bcSchimba : L10n.t.rpAlegeIntervalul
                onClicked: root.pickRange()
            }
        }
    }
}
