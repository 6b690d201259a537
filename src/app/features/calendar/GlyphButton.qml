import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A round button showing one icon of the outline font, outlined or `flat`.
// The icon says nothing to a screen reader: give it an Accessible.name.
TapButton {
    id: root

    property string glyph: ""
    property bool flat: false

    text: root.glyph

    contentItem: Text {
        text: root.glyph
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: 16
        color: MTokens.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: root.height / 2
        color: {
            if (root.down || root.hovered)
                return MTokens.hoverTint;
            return root.flat ? "transparent" : MTokens.surface;
        }
        border.width: root.flat ? 0 : 1
        border.color: MTokens.hairline
    }

    FocusRing {
        control: root
        controlRadius: root.height / 2
    }
}
