import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The documents' two add buttons, 40 px high and fully rounded: the ghost
// one on the secondary surface with its icon in the accent colour, the
// other on the blue-to-violet diagonal in white.
PressScale {
    id: root

    property string glyph: ""
    property string label: ""
    property bool ghost: false

    implicitWidth: row.implicitWidth + 36
    implicitHeight: 40
    focusRadius: 20
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    GradientFill {
        width: root.width
        height: root.height
        radius: 20
        visible: !root.ghost
        colors: [KitPalette.brandCyan, KitPalette.brandBlue, KitPalette.brandViolet]
    }

    Rectangle {
        width: root.width
        height: root.height
        radius: 20
        visible: root.ghost
        color: MTokens.surfaceMuted
        border.width: 0.5
        border.color: MTokens.hairline
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.glyph
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: root.ghost ? MTokens.accent : KitPalette.onBrand
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font: MText.adjust(MText.body, 14, 700)
            color: root.ghost ? MTokens.textPrimary : KitPalette.onBrand
        }
    }
}
