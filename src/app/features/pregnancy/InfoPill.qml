import QtQuick
import Zivazivu.Theme

// A label and its value in a rounded pill.
Rectangle {
    id: root

    property string label: ""
    property string value: ""

    implicitWidth: line.implicitWidth + 20
    implicitHeight: line.implicitHeight + 10
    radius: height / 2
    color: MTokens.surfaceMuted

    Row {
        id: line

        anchors.centerIn: parent
        spacing: 4

        Text {
            text: root.label
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12.5, 400)
        }

        Text {
            text: root.value
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.small, 12.5, 600)
        }
    }
}
