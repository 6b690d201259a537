import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The blue action button of a screen's top bar, always with the forward
// arrow.
PressScale {
    id: root

    property string label: ""

    implicitWidth: row.implicitWidth + 32
    implicitHeight: 34

    Rectangle {
        anchors.fill: parent
        radius: 17
        color: KitPalette.blue

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Glyphs.arrowRight
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                font.family: Glyphs.family
                font.pixelSize: 16
                // The arrow points forward, which is left in right-to-left.
                rotation: root.LayoutMirroring.enabled ? 180 : 0
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                font: MText.adjust(MText.small, 0, 600)
            }
        }
    }
}
