import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// The floating add button of a health screen.
PressScale {
    id: root

    property string label: ""

    implicitWidth: 56
    implicitHeight: 56
    ToolTip.visible: root.label !== "" && hover.hovered
    ToolTip.text: root.label
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    HoverHandler {
        id: hover
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: MTokens.accent

        SoftShadow {
            radius: parent.radius
            blur: 6
            offsetY: 2
            color: MTokens.at("black", 0.2)
        }

        Text {
            anchors.centerIn: parent
            text: Glyphs.plus
            color: "white"
            font.family: Glyphs.family
            font.pixelSize: 28
        }
    }
}
