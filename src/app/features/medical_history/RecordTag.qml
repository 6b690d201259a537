import QtQuick
import Zivazivu.Theme

// A small outlined tag in the secondary text colour.
Rectangle {
    id: root

    property string text: ""

    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 6
    radius: 6
    color: "transparent"
    border.width: 0.7
    border.color: MTokens.at(MTokens.textSecondary, 0.45)

    Text {
        id: label

        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.family: "Inter"
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: MTokens.textSecondary
    }
}
