import QtQuick
import QtQuick.Templates as T
import Zivazivu.Theme

// The ring around a control that has keyboard focus; a pointer's focus
// shows none. It lies on the control or beside it, above its look.
Rectangle {
    id: root

    required property T.Control control
    // The corner radius of the look the ring goes around.
    property real controlRadius: 8
    property real gap: 3

    anchors.fill: root.control
    anchors.margins: -root.gap
    radius: root.controlRadius + root.gap
    visible: root.control.visualFocus
    color: "transparent"
    border.width: 2
    border.color: MTokens.accent
}
