import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A round 32-point button with one icon and its tooltip.
TapButton {
    id: root

    property string glyph: ""
    property string tip: ""
    property var colors: ({})

    width: 32
    height: 32
    text: root.glyph
    Accessible.name: root.tip

    contentItem: Text {
        text: root.glyph
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: 20
        color: root.colors.text ?? MTokens.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 16
        color: root.down || root.hovered ? MTokens.hoverTint : (root.colors.control ?? MTokens.surface)
    }

    FocusRing {
        control: root
        controlRadius: 16
    }

    AppToolTip {
        visible: root.hovered && root.tip !== ""
        delay: 250
        text: root.tip
    }
}
