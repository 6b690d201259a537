pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Theme

// The text the server wrote: the summary, its highlights (label in bold,
// value and date as plain runs), the next steps and the footer line.
Column {
    id: root

    property ConditionSummaryState summary: null
    property color accent: MTokens.accent
    readonly property var highlights: root.summary ? root.summary.highlights : []
    readonly property var nextSteps: root.summary ? root.summary.nextSteps : []

    spacing: 8

    Text {
        width: root.width
        text: root.summary ? root.summary.text : ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textPrimary
        font: MText.body
    }

    Repeater {
        model: root.highlights

        Row {
            id: highlight

            required property var modelData

            width: root.width
            spacing: 8

            Rectangle {
                y: 7
                width: 6
                height: 6
                radius: 3
                color: root.accent
            }

            Flow {
                width: root.width - 14

                Text {
                    text: highlight.modelData.label
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.small, 13, 700)
                }

                Text {
                    text: highlight.modelData.value
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.small, 13, 400)
                }

                Text {
                    text: highlight.modelData.date
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.adjust(MText.small, 13, 400)
                }
            }
        }
    }

    Text {
        visible: root.nextSteps.length > 0
        text: L10n.t.cdSummaryNextSteps
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.adjust(MText.small, 13, 700)
    }

    Repeater {
        model: root.nextSteps

        Row {
            id: step

            required property string modelData

            width: root.width
            spacing: 8

            Text {
                id: arrow

                text: Glyphs.arrowRight
                textFormat: Text.PlainText
                color: root.accent
                font.family: Glyphs.family
                font.pixelSize: 14
            }

            Text {
                width: root.width - arrow.width - 8
                text: step.modelData
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textPrimary
                font: MText.small
            }
        }
    }

    Text {
        width: root.width
        text: root.summary ? root.summary.footer : ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textTertiary
        font: MText.caption
    }
}
