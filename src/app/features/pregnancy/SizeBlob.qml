import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The baby's size as a circle that grows with the length, on a faint halo.
Item {
    id: root

    property real diameter: 16
    property var colors: []

    implicitWidth: 80
    implicitHeight: 80

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: MTokens.at(root.colors.length > 0 ? root.colors[0] : MTokens.accent, MTokens.dark ? 0.18 : 0.14)
    }

    Item {
        anchors.centerIn: parent
        width: root.diameter
        height: root.diameter

        SoftShadow {
            anchors.fill: parent
            radius: width / 2
            blur: 10
            offsetY: 4
            color: MTokens.at(root.colors.length > 0 ? root.colors[root.colors.length - 1] : MTokens.accent, 0.35)
        }

        GradientFill {
            anchors.fill: parent
            radius: width / 2
            colors: root.colors
            startX: 0
            startY: 0
            endX: 1
            endY: 1
        }
    }
}
