pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// "Mood history": a dot per note of the period, oldest first, then the notes
// grouped by day, newest first.
ColumnLayout {
    id: root

    property var dots: []
    property var days: []

    spacing: 10

    MSectionHeader {
        Layout.fillWidth: true
        title: L10n.t.hdMoodHistory
    }

    MCard {
        Layout.fillWidth: true
        implicitHeight: (root.dots.length > 0 ? dotFlow.implicitHeight : empty.implicitHeight) + 32

        Flow {
            id: dotFlow

            width: parent.width
            visible: root.dots.length > 0
            spacing: 6

            Repeater {
                model: root.dots

                delegate: Rectangle {
                    id: dot

                    required property var modelData

                    width: 14
                    height: 14
                    radius: 7
                    color: dot.modelData.color !== "" ? dot.modelData.color : MTokens.accent
                    opacity: 0.9

                    HoverHandler {
                        id: hover
                    }

                    AppToolTip {
                        visible: hover.hovered
                        text: dot.modelData.tip
                    }
                }
            }
        }

        Text {
            id: empty

            visible: root.dots.length === 0
            text: L10n.t.hdNoData
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12, 400)
        }
    }

    Repeater {
        model: root.days

        delegate: ColumnLayout {
            id: day

            required property var modelData

            Layout.fillWidth: true
            spacing: 8

            Text {
                text: day.modelData.label
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 14, 700)
            }

            Repeater {
                model: day.modelData.notes

                delegate: MoodEntryTile {
                    required property var modelData

                    Layout.fillWidth: true
                    tile: modelData
                }
            }
        }
    }
}
