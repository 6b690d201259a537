import QtQuick
import Zivazivu.Theme

// A coloured tag on a pill of the same colour at 12 %.
Rectangle {
    id: root

    property string text: ""
    property color tint: MTokens.accent

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: MTokens.at(root.tint, 0.12)

    Text {
        id: label

        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.family: "Inter"
        font.pixelSize: Math.round(11.5)
        font.weight: Font.DemiBold
        color: root.tint
    }
}
