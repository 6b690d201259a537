import QtQuick
import Zivazivu.Theme

// The pulsing loading placeholder; without a width it takes its parent's.
Rectangle {
    id: root

    property real pulse

    implicitWidth: root.parent ? root.parent.width : 0
    implicitHeight: 16
    radius: 8
    color: MTokens.surfaceMuted
    opacity: 0.6 + 0.4 * root.pulse

    SequentialAnimation on pulse {
        loops: Animation.Infinite

        NumberAnimation {
            from: 0
            to: 1
            duration: 1100
        }

        NumberAnimation {
            from: 1
            to: 0
            duration: 1100
        }
    }
}
