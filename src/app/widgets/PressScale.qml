import QtQuick
import Zivazivu.Widgets

// Press feedback of every tappable element: the content shrinks to 0.97
// while a pointer is down; a completed tap, Space or Enter reports `tapped`,
// a press held long `held`.
// It takes keyboard focus and shows it with a ring. Controls inside the
// content keep their own presses.
Item {
    id: root

    default property alias content: body.data
    property bool interactive: true
    property alias focusRadius: ring.controlRadius
    readonly property bool pressed: button.pressed
    readonly property bool focused: button.activeFocus
    readonly property int focusReason: button.focusReason

    signal tapped
    signal held

    // Takes the focus back, for the reason it had (a ring only after a key),
    // from whatever an action gave it to.
    function keepFocus(reason: int): void {
        button.forceActiveFocus(reason);
    }

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    TapButton {
        id: button

        anchors.fill: parent
        enabled: root.interactive
        Accessible.role: root.Accessible.role
        Accessible.name: root.Accessible.name
        onClicked: root.tapped()
        onPressAndHold: root.held()
    }

    Item {
        id: body

        anchors.fill: parent
        scale: button.pressed ? Motion.pressedScale : 1
        Behavior on scale {
            NumberAnimation {
                duration: Motion.pressDuration
                easing.type: Easing.OutCubic
            }
        }
    }

    FocusRing {
        id: ring

        control: button
    }
}
