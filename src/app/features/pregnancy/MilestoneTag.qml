import QtQuick
import Zivazivu.Theme

// A small label on a tint of its colour.
Rectangle {
    id: root

    property string text: ""
    property color tone: MTokens.textTertiary

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: MTokens.at(root.tone, 0.12)

    Text {
        id: label

        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: root.tone
        font: MText.adjust(MText.caption, 11.5, 600)
    }
}
