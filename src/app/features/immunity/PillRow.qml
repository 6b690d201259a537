pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme

// A wrapping row of pills with fully rounded ends.
Flow {
    id: root

    required property var labels
    required property color textColor
    required property color fillColor

    spacing: 6

    Repeater {
        model: root.labels

        Rectangle {
            id: pill

            required property string modelData

            width: label.implicitWidth + 20
            height: label.implicitHeight + 8
            radius: pill.height / 2
            color: root.fillColor

            Text {
                id: label

                anchors.centerIn: parent
                text: pill.modelData
                textFormat: Text.PlainText
                color: root.textColor
                font: MText.small
            }
        }
    }
}
