import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Activity
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The day's steps and distance, then its energy and exercise tiles.
HeroCard {
    id: root

    required property var day

    title: root.day.title

    ColumnLayout {
        width: parent.width
        spacing: 10

        SourceChip {
            visible: root.day.hasValue
            source: root.day.source
        }

        Row {
            visible: root.day.hasValue

            BigValue {
                value: root.day.steps
                unit: L10n.t.hdSteps
                darkSurface: true
                size: 32
            }

            Text {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                text: root.day.distance
                textFormat: Text.PlainText
                color: MTokens.textFaint
                font: MText.adjust(MText.body, 13, 600)
            }
        }

        Text {
            visible: !root.day.hasValue
            text: L10n.t.hdNoData
            textFormat: Text.PlainText
            color: MTokens.onInverse
            font: MText.adjust(MText.body, 14, 500)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            DayTile {
                value: root.day.energy
                label: root.day.energyLabel
            }

            DayTile {
                value: root.day.exercise
                label: root.day.exerciseLabel
            }
        }
    }
}
