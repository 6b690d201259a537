import QtQuick
import Zivazivu.Theme

// A small coloured label on a tint of its colour, an icon before it if given.
Item {
    id: root

    property string text: ""
    property color color: MTokens.accent
    // An icon of the kit's font, or none.
    property string glyph: ""

    implicitWidth: face.implicitWidth + 16
    implicitHeight: face.implicitHeight + 6

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: MTokens.at(root.color, 0.13)
    }

    Row {
        id: face

        anchors.centerIn: parent
        spacing: 4

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.glyph !== ""
            text: root.glyph
            color: root.color
            font.family: Glyphs.family
            font.pixelSize: 12
            textFormat: Text.PlainText
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.color
            font.family: "Inter"
            font.pixelSize: 11
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
    }
}
