import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.Theme
import Zivazivu.Widgets

// One dose of the day: green with a check once taken. Without `active` (a
// dose request is under way) it does not react.
TapButton {
    id: root

    property string label: ""
    property bool taken: false
    property bool active: true

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 36
    enabled: root.active
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.label
    Accessible.checked: root.taken

    background: Rectangle {
        radius: height / 2
        color: root.taken ? MedColors.takenFill : MTokens.surfaceMuted
        border.width: root.taken ? 1 : 0
        border.color: MedColors.takenBorder
        Behavior on color {
            ColorAnimation { duration: 180 }
        }
    }

    FocusRing {
        control: root
        controlRadius: 18
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16

            Text {
                anchors.centerIn: parent
                visible: root.taken
                text: Glyphs.circleCheck
                textFormat: Text.PlainText
                color: MedColors.takenInk
                font.family: Glyphs.family
                font.pixelSize: 16
            }

            Rectangle {
                anchors.fill: parent
                visible: !root.taken
                radius: width / 2
                color: "transparent"
                border.width: 1.5
                border.color: MTokens.textTertiary
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            color: root.taken ? MedColors.takenInk : MTokens.textPrimary
            font: MText.adjust(MText.small, 13, 600)
        }
    }
}
