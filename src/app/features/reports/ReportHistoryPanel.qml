pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Reports
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The kept reports of the active person, newest first, as cards.
KitPanel {
    id: root

    required property ReportsPageState reports
    readonly property var cards: root.reports.history

    title: L10n.t.rpIstoriculRapoartelor
    bottomPadding: 8
    trailing: Text {
        visible: root.reports.historyLoaded && root.cards.length > 0
        text: String(root.cards.length)
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.adjust(MText.small, 12, 400)
    }

    Column {
        width: parent.width
        spacing: 8
        bottomPadding: 12

        Repeater {
            model: root.reports.historyLoaded ? 0 : 2

            delegate: KitLoadingBlock {
                width: parent.width
                height: 52
                borderRadius: 12
            }
        }

        KitEmptyState {
            width: parent.width
            visible: root.reports.historyLoaded && root.cards.length === 0
            icon: Glyphs.fileText
            message: L10n.t.rpNiciunRaportGeneratInca
        }

        Flow {
            id: grid

            readonly property real cardWidth: LayoutRules.folderWidth(grid.width)

            width: parent.width
            spacing: 16

            Repeater {
                model: root.cards

                delegate: ReportHistoryCard {
                    required property int index
                    required property var modelData

                    objectName: "report-card-" + index
                    width: grid.cardWidth
                    card: modelData
                    onClicked: root.reports.openReport(index)
                }
            }
        }
    }
}
