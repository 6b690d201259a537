import QtQuick
import Zivazivu.Theme

// The pulsing loading placeholder; without a width it takes its parent's.
Rectangle {
    id: root

    property real pulse

    objectName: "mSkeleton"
    implicitWidth: root.parent ? root.parent.width : 0
    implicitHeight: 16
    radius: 8
    color: MTokens.surfaceMuted
    opacity: 0.6 + 0.4 * root.pulse

    // Off screen (a kept page in the background) it stands still: a
    // running animation redraws the whole window on every frame.
    SequentialAnimation on pulse {
        loops: Animation.Infinite
        running: root.visible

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
