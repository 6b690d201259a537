import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.Theme

// A sheet of the medications screen, risen from the bottom of the window
// with rounded top corners and a grab handle; Escape or a press outside
// closes it.
Popup {
    id: root

    property color fill: MTokens.surface
    property real cornerRadius: 26
    // Of the window's height.
    property real maxHeight: 0.92

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    width: Math.min(560, parent ? parent.width : 560)
    height: Math.min(implicitHeight, parent ? root.maxHeight * parent.height : implicitHeight)
    modal: true
    focus: true
    padding: 20
    topPadding: 26
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        color: root.fill
        radius: root.cornerRadius

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 36
            height: 4
            radius: 2
            color: MTokens.hairline
        }
    }
}
