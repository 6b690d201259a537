import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The floating add button of a health screen.
PressScale {
    id: root

    property string label: ""

    implicitWidth: 56
    implicitHeight: 56
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    HoverHandler {
        id: hover
    }

    AppToolTip {
        visible: root.label !== "" && hover.hovered
        text: root.label
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: MTokens.accent

        SoftShadow {
            radius: parent.radius
            blur: 6
            offsetY: 2
            color: MTokens.at(KitPalette.shadow, 0.2)
        }

        Text {
            anchors.centerIn: parent
            text: Glyphs.plus
            textFormat: Text.PlainText
            color: KitPalette.onBrand
            font.family: Glyphs.family
            font.pixelSize: 28
        }
    }
}
