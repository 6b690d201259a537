import QtQuick
import QtQuick.Controls
import Zivazivu.Ai
import Zivazivu.Theme
import Zivazivu.Widgets

// A small glyph button on glass with its tooltip (also its spoken name).
ToolButton {
    id: root

    property string glyph: ""
    property string tip: ""
    property real glyphSize: 16

    padding: 4
    text: root.glyph
    font.family: Glyphs.family
    font.pixelSize: root.glyphSize
    palette.buttonText: AiPalette.secondary
    Accessible.name: root.tip

    AppToolTip {
        visible: (root.hovered || root.visualFocus) && root.tip !== ""
        text: root.tip
    }
}
