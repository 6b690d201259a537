import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// A small cyan icon and one line of text.
Row {
    id: root

    required property string glyph
    required property string text

    spacing: 4

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.glyph
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: 12
        color: HomePalette.treatmentAccent
    }

    Text {
        width: root.width - 16
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: MText.adjust(MText.small, 11, 500)
        color: HomePalette.ink
    }
}
