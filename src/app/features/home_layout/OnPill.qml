import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// The capsule of the dark cards: an icon and a bold label on white at 18 %
// unless told otherwise, 10 in from either end.
Rectangle {
    id: root

    required property string text
    property string glyph: ""
    property color ink: HomePalette.ink

    implicitWidth: label.implicitWidth + 20
    implicitHeight: 24
    radius: height / 2
    color: MTokens.at(HomePalette.ink, 0.18)

    GlyphLabel {
        id: label

        anchors.centerIn: parent
        text: root.text
        glyph: root.glyph
        font: MText.adjust(MText.small, 12.5, 700)
        color: root.ink
    }
}
