pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// The week of a focus card's measurement: a bar a day, today's in full
// white, and the target as a line in the card's accent.
Item {
    id: root

    // [{height, hasValue, label, last}], oldest first.
    required property var bars
    // The target line's distance from the top; below 0 without a target.
    required property real targetTop
    required property color accent

    visible: root.bars.length > 0
    width: 150
    height: 56

    Row {
        anchors.fill: parent

        Repeater {
            model: root.bars

            Item {
                id: day

                required property var modelData

                width: root.width / root.bars.length
                height: root.height

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: label.top
                    anchors.bottomMargin: 4
                    width: 13
                    height: day.modelData.height
                    radius: 5
                    color: day.modelData.last ? HomePalette.ink : MTokens.at(HomePalette.ink, day.modelData.hasValue ? 0.55 : 0.24)
                }

                Text {
                    id: label

                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: day.modelData.label
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: day.modelData.last ? Font.ExtraBold : Font.Medium
                    color: MTokens.at(HomePalette.ink, 0.85)
                }
            }
        }
    }

    Rectangle {
        objectName: "targetLine"
        visible: root.targetTop >= 0
        y: root.targetTop
        width: parent.width
        height: 1.5
        color: root.accent
    }
}
