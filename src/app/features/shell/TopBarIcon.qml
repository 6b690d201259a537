import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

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
        color: area.hovered ? MTokens.hoverTint : "transparent"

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
        color: MTokens.textMuted
        font.family: "lucide"
        font.pixelSize: 18
    }

    TapButton {
        id: area

        anchors.fill: parent
        Accessible.name: root.tip
        onClicked: root.tapped()
    }

    FocusRing {
        control: area
        controlRadius: 6
    }

    AppToolTip {
        visible: area.hovered
        text: root.tip
        delay: 500
    }
}
