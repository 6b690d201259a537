import QtQuick
import Zivazivu.Features.Shell

// The round plus of quick add; open, it turns into a blue cross.
Rectangle {
    id: root

    property bool hovered: false
    property real progress: 0
    property bool active: false

    implicitWidth: 34
    implicitHeight: 34
    radius: 17
    border.width: 1.2
    border.color: "#2563EB"
    color: root.active ? Qt.rgba(0.145, 0.388, 0.922, root.progress) : root.hovered ? Qt.rgba(0.145, 0.388, 0.922, 0.08) : "transparent"

    Behavior on color {
        enabled: !root.active

        ColorAnimation {
            duration: 140
        }
    }

    Text {
        anchors.centerIn: parent
        text: ShellGlyphs.plus
        rotation: root.progress * 45
        color: root.active ? Qt.tint("#2563EB", Qt.rgba(1, 1, 1, root.progress)) : "#2563EB"
        font.family: "lucide"
        font.pixelSize: 20
    }
}
