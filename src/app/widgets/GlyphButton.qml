import QtQuick
import Zivazivu.Theme

// A round button showing one icon of the outline font, outlined or `flat`.
// `tip` is its tooltip and spoken name; without one, give it an Accessible.name.
TapButton {
    id: root

    property string glyph: ""
    property bool flat: false
    property color color: MTokens.textPrimary
    property real glyphSize: 16
    property string tip: ""

    implicitWidth: 40
    implicitHeight: 40
    text: root.tip
    Accessible.name: root.tip

    contentItem: Text {
        text: root.glyph
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: root.glyphSize
        color: root.color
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

    AppToolTip {
        visible: (root.hovered || root.visualFocus) && root.tip !== ""
        text: root.tip
    }

    FocusRing {
        control: root
        controlRadius: root.height / 2
    }
}
