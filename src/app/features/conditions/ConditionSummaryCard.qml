pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The server's summary of a condition: the facts of its linked documents
// and the text written from them, which "Refresh" has rewritten.
MCard {
    id: root

    property int conditionId: 0
    property color color: MTokens.accent

    implicitHeight: column.implicitHeight + 32
    Component.onCompleted: {
        if (root.conditionId > 0)
            summaryState.load(root.conditionId, false);
    }

    ConditionSummaryState {
        id: summaryState
    }

    Column {
        id: column

        width: parent.width
        spacing: 12

        Row {
            width: column.width
            spacing: 10

            MIconBadge {
                id: badge

                icon: Glyphs.sparkles
                color: root.color
                size: 36
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: column.width - badge.width - refresh.width - 20

                Text {
                    text: L10n.t.cdSummaryTitle
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 15, 700)
                }

                Text {
                    text: L10n.t.cdSummaryFromDocs
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.small
                }
            }

            Item {
                id: refresh

                anchors.verticalCenter: parent.verticalCenter
                width: summaryState.loaded ? Math.max(spinner.width, button.implicitWidth) : 0
                height: button.implicitHeight

                KitBusyIndicator {
                    id: spinner

                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    visible: summaryState.refreshing
                    running: summaryState.refreshing
                }

                AppButton {
                    id: button

                    anchors.centerIn: parent
                    visible: summaryState.loaded && !summaryState.refreshing
                    flat: true
                    text: L10n.t.cdSummaryRefresh
                    glyph: Glyphs.refresh
                    tone: root.color
                    onClicked: summaryState.load(root.conditionId, true)
                }
            }
        }

        Column {
            width: column.width
            visible: !summaryState.loaded && !summaryState.failed
            spacing: 8

            MSkeleton {
                height: 14
            }

            MSkeleton {
                width: column.width * 0.6
                height: 14
            }
        }

        Row {
            visible: summaryState.failed
            spacing: 8

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: summaryState.message
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.small
            }

            AppButton {
                flat: true
                text: L10n.t.cdSummaryRefresh
                glyph: Glyphs.refresh
                onClicked: summaryState.load(root.conditionId, false)
            }
        }

        Flow {
            width: column.width
            visible: summaryState.loaded
            spacing: 6

            Repeater {
                model: summaryState.chips

                SummaryChip {
                    required property var modelData

                    chip: modelData
                    accent: root.color
                }
            }
        }

        Text {
            width: column.width
            visible: summaryState.loaded && !summaryState.hasText
            text: summaryState.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.small
        }

        SummaryText {
            width: column.width
            visible: summaryState.hasText
            summary: summaryState
            accent: root.color
        }
    }
}
