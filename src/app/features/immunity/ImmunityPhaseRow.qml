pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme

// The four phases in cycle order on one line, the current one in its colour.
Item {
    id: root

    required property var phases

    implicitHeight: line.implicitHeight
    implicitWidth: line.implicitWidth

    Row {
        id: line

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        scale: Math.min(1, root.width / Math.max(1, line.implicitWidth))

        Repeater {
            model: root.phases

            Row {
                id: phase

                required property var modelData
                required property int index

                spacing: 6

                Text {
                    text: phase.modelData.label
                    textFormat: Text.PlainText
                    color: phase.modelData.current ? phase.modelData.color : MTokens.textTertiary
                    font.pixelSize: 13
                    font.weight: phase.modelData.current ? Font.Medium : Font.Normal
                }

                Text {
                    visible: phase.index < 3
                    text: Glyphs.chevronRight
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font.family: Glyphs.family
                    font.pixelSize: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
