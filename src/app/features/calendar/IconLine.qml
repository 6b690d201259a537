import QtQuick
import Zivazivu.Theme

// An icon of the outline font before a line of text, both in `color`.
Row {
    id: root

    property string glyph: ""
    property string text: ""
    property color color: MTokens.textSecondary
    property real size: 13

    spacing: 6

    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.glyph
        font.family: Glyphs.family
        font.pixelSize: root.size
        color: root.color
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.text
        color: root.color
        font: MText.adjust(MText.body, root.size, 400)
    }
}
