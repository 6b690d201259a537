import QtQuick
import Zivazivu.Theme

// A small coloured label on a tint of its colour.
Item {
    id: root

    property string text: ""
    property color color: MTokens.accent

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: MTokens.at(root.color, 0.13)
    }

    Text {
        id: label

        anchors.centerIn: parent
        text: root.text
        color: root.color
        font.family: "Inter"
        font.pixelSize: 11
        font.weight: Font.Bold
        textFormat: Text.PlainText
    }
}
