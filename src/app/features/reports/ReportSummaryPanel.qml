pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Reports
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// What the next report holds, and "Generate and save".
KitPanel {
    id: root

    required property ReportsPageState reports

    title: L10n.t.rsRezumat

    Column {
        width: parent.width
        spacing: 0

        Repeater {
            model: [
                {
                    icon: Glyphs.calendar,
                    label: L10n.t.rpPerioada,
                    value: root.reports.periodSummary
                },
                {
                    icon: Glyphs.layoutDashboard,
                    label: L10n.t.rpContinut,
                    value: root.reports.contentSummary
                },
                {
                    icon: Glyphs.fileText,
                    label: "Format",
                    value: root.reports.formatLabel
                }
            ]

            delegate: Row {
                id: summaryRow

                required property var modelData

                width: parent.width
                topPadding: 6
                bottomPadding: 6
                spacing: 8

                Text {
                    text: summaryRow.modelData.icon
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font.family: Glyphs.family
                    font.pixelSize: 16
                }

                Text {
                    width: 68
                    horizontalAlignment: Text.AlignLeft
                    text: summaryRow.modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.small, 12, 400)
                }

                Text {
                    width: summaryRow.width - 16 - 68 - 16
                    horizontalAlignment: Text.AlignLeft
                    text: summaryRow.modelData.value
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 14, 500)
                }
            }
        }

        Item {
            width: 1
            height: 8
        }

        Rectangle {
            width: parent.width
            height: 0.5
            color: Qt.alpha(KitPalette.shadowInk, 0.07)
        }

        Item {
            width: 1
            height: 16
        }

        KitButton {
            objectName: "report-generate"
            width: parent.width
            label: root.reports.generating ? L10n.t.rpSeGenereaza : L10n.t.rpGenereazaSiSalveaza
            icon: root.reports.generating ? "" : Glyphs.save
            actionable: root.reports.canGenerate
            onClicked: root.reports.generate()
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            topPadding: 12
            text: L10n.t.rpLaFinalAlegiUndeSe + L10n.t.rpIstoriculDeMaiJosDe
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12, 400)
        }
    }
}
