import QtQuick
import Zivazivu.Theme

// A thin progress bar filled from the left edge; values outside 0…1 are
// clamped.
Item {
    id: root

    property real value: 0
    property color color: MTokens.accent

    implicitWidth: 200
    implicitHeight: 8

    Rectangle {
        anchors.fill: parent
        radius: 6
        clip: true
        color: MTokens.surfaceMuted

        Rectangle {
            x: 0
            height: parent.height
            radius: 6
            color: root.color
            width: parent.width * Math.min(Math.max(root.value, 0), 1)
            Behavior on width {
                NumberAnimation {
                    duration: 600
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
}
