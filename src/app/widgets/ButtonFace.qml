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

    // Beside the label's drawn words, the two centred together.
    Text {
        id: mark

        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -(label.contentWidth + 6) / 2
        visible: root.glyph !== ""
        text: root.glyph
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: root.font.pixelSize + 2
        color: root.color
    }

    // The label takes all the room after the icon and centres its words
    // in it. Its width comes from the face alone: a text's own implicit
    // width changes as it lays itself out again (in a font that came
    // later), and a width read from it would bind back to itself.
    Text {
        id: label

        anchors.left: parent.left
        anchors.leftMargin: mark.visible ? mark.implicitWidth + 6 : 0
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: root.color
    }
}
