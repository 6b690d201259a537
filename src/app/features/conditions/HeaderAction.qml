import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// A white icon button of the detail header, with its tooltip.
ToolButton {
    id: root

    property string glyph: ""
    property string tip: ""

    text: root.glyph
    font.family: Glyphs.family
    font.pixelSize: 18
    palette.buttonText: KitPalette.onBrand
    opacity: root.enabled ? 1 : 0.5
    Accessible.name: root.tip

    AppToolTip {
        visible: root.hovered || root.visualFocus
        text: root.tip
    }
}
