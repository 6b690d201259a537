import QtQuick
import Zivazivu.Theme

// What the form's dates make of a pregnancy, or how to give them.
Rectangle {
    id: root

    property string text: ""
    property color tint: MTokens.accent

    implicitHeight: row.implicitHeight + 24
    radius: 14
    color: MTokens.at(root.tint, 0.12)

    Row {
        id: row

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 24
        spacing: 10

        Text {
            id: icon

            text: Glyphs.baby
            textFormat: Text.PlainText
            color: root.tint
            font.family: Glyphs.family
            font.pixelSize: 20
        }

        Text {
            width: row.width - icon.width - 10
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.adjust(MText.small, 13, 600)
        }
    }
}
