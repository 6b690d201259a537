pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme

// Lines of text, each beside a small dot.
Column {
    id: root

    property var lines: []
    property color dotColor: MTokens.textTertiary
    property real fontSize: 14.5

    spacing: 6

    Repeater {
        model: root.lines

        Row {
            id: line

            required property string modelData

            width: root.width
            spacing: 10

            Rectangle {
                y: 7
                width: 6
                height: 6
                radius: 3
                color: root.dotColor
            }

            Text {
                width: line.width - 16
                text: line.modelData
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                lineHeight: 1.4
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, root.fontSize, 400)
            }
        }
    }
}
