import QtQuick
import Zivazivu.Theme

// A status or price mark: the text, and an optional icon, in its colour on
// that colour at 12 %.
Rectangle {
    id: root

    required property string text
    property string icon: ""
    property color tint: MTokens.textSecondary

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 26
    radius: height / 2
    color: MTokens.at(root.tint, 0.12)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Text {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.icon
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 13
            color: root.tint
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: MText.adjust(MText.body, 13, 600)
            color: root.tint
        }
    }
}
