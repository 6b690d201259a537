import QtQuick
import Zivazivu.Widgets

// Press feedback of every tappable element: the content shrinks to 0.97
// while a pointer is down; a completed tap reports `tapped`. Controls inside
// the content keep their own presses.
Item {
    id: root

    default property alias content: body.data
    property bool interactive: true
    readonly property bool pressed: area.pressed

    signal tapped

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    MouseArea {
        id: area

        anchors.fill: parent
        enabled: root.interactive
        onClicked: root.tapped()
    }

    Item {
        id: body

        anchors.fill: parent
        scale: area.pressed ? Motion.pressedScale : 1
        Behavior on scale {
            NumberAnimation {
                duration: Motion.pressDuration
                easing.type: Easing.OutCubic
            }
        }
    }
}
