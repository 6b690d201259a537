import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// An icon of the top bar: tooltip, hover tint, optional tap.
Item {
    id: root

    property string icon: ""
    property string tip: ""

    signal tapped

    implicitWidth: 32
    implicitHeight: 32

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: area.containsMouse ? (MTokens.dark ? "#14FFFFFF" : "#0B000000") : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: 180
                easing.type: Easing.OutCubic
            }
        }
    }

    Text {
        anchors.centerIn: parent
        text: root.icon
        textFormat: Text.PlainText
        color: MTokens.dark ? "#98989D" : "#5C5C62"
        font.family: "lucide"
        font.pixelSize: 18
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }

    ToolTip.visible: area.containsMouse
    ToolTip.text: root.tip
    ToolTip.delay: 500
}
