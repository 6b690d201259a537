import QtQuick
import Zivazivu.Theme

// A line of text with an icon before or after it: the icon in the icon
// font, which the text's font has no signs for.
Row {
    id: root

    required property string text
    required property string glyph
    property bool glyphAfter: false
    property font font: MText.small
    property color color: MTokens.textPrimary
    // The text's width at most; the text is cut with an ellipsis beyond.
    property real maximumWidth: -1

    spacing: 4
    layoutDirection: root.glyphAfter ? Qt.RightToLeft : Qt.LeftToRight

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.glyph
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: root.font.pixelSize > 0 ? root.font.pixelSize : 12
        color: root.color
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: root.maximumWidth >= 0 ? Math.min(implicitWidth, root.maximumWidth) : implicitWidth
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: root.font
        color: root.color
    }
}
