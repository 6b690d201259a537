import QtQuick
import Zivazivu.Theme

// A button's face: its label, cut short when it runs out of room, with an
// icon of the kit's font before it when one is given.
Item {
    id: root

    property string glyph: ""
    property string text: ""
    property font font
    property color color

    implicitWidth: label.implicitWidth + (mark.visible ? mark.implicitWidth + 6 : 0)
    implicitHeight: Math.max(label.implicitHeight, mark.implicitHeight)

    Row {
        anchors.centerIn: parent
        spacing: 6

        Text {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
            visible: root.glyph !== ""
            text: root.glyph
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: root.font.pixelSize + 2
            color: root.color
        }

        Text {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - (mark.visible ? mark.width + 6 : 0))
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: root.color
        }
    }
}
