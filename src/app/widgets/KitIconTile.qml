import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A rounded square holding an icon, or a short label in its place.
Item {
    id: root

    property string icon: ""
    property string label: ""
    property color color: KitPalette.blue
    property real size: 40

    implicitWidth: root.size
    implicitHeight: root.size

    Rectangle {
        anchors.fill: parent
        radius: 0.3 * root.size
        color: MTokens.dark ? KitPalette.tileFillDark : KitPalette.panel
        border.width: 1
        border.color: MTokens.dark ? MTokens.at(KitPalette.onBrand, 0.08) : KitPalette.tileBorderLight

        SoftShadow {
            visible: !MTokens.dark
            radius: parent.radius
            blur: 8
            offsetY: 2
            color: MTokens.at(KitPalette.shadow, 0x0F / 255)
        }
    }

    Text {
        anchors.centerIn: parent
        text: root.label !== "" ? root.label : root.icon
        textFormat: Text.PlainText
        color: root.color
        font.family: root.label !== "" ? "Inter" : Glyphs.family
        font.pixelSize: root.label !== "" ? 0.4 * root.size : 0.48 * root.size
        font.weight: root.label !== "" ? Font.Bold : Font.Normal
        lineHeight: 1
    }
}
