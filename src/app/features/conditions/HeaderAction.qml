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

    // The style's own hover fill is light, and hid the white glyph on the
    // header's colour.
    background: Rectangle {
        implicitWidth: 36
        implicitHeight: 36
        radius: 8
        color: MTokens.at(KitPalette.onBrand, root.down ? 0.3 : 0.18)
        visible: root.hovered || root.visualFocus || root.down
    }

    AppToolTip {
        visible: root.hovered || root.visualFocus
        text: root.tip
    }
}
