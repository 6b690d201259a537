import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.Theme
import Zivazivu.Widgets

// One state of the catalogue as a pill: idle, logged today (with its
// intensity or a check) or open in the editor (with a chevron).
PressScale {
    id: root

    required property var chip
    required property color accent
    required property WbPalette wb
    readonly property bool lit: root.chip.logged || root.chip.selected

    implicitWidth: pill.width
    implicitHeight: pill.height
    focusRadius: pill.radius
    Accessible.role: Accessible.Button
    Accessible.name: root.chip.label

    Rectangle {
        id: pill

        width: row.implicitWidth + 24
        height: 36
        radius: 18
        color: root.lit ? root.accent : root.wb.raised
        border.width: root.chip.selected ? 1.6 : 0.5
        border.color: root.chip.selected ? MTokens.at(root.wb.white, 0.85) : root.lit ? root.accent : root.wb.hairline

        SoftShadow {
            visible: root.lit
            radius: pill.radius
            blur: 10
            offsetY: 3
            color: MTokens.at(root.accent, root.chip.selected ? 0.45 : 0.26)
        }

        Behavior on color {
            ColorAnimation {
                duration: 260
            }
        }

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.chip.glyph
                textFormat: Text.PlainText
                color: root.lit ? root.wb.white : root.accent
                font.family: "lucide"
                font.pixelSize: 17
                scale: root.chip.selected ? 1.18 : root.chip.logged ? 1.1 : 1

                Behavior on scale {
                    NumberAnimation {
                        duration: 180
                        easing.type: Easing.OutBack
                    }
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.chip.label
                textFormat: Text.PlainText
                color: root.lit ? root.wb.white : root.wb.text
                font.pointSize: 12
                font.weight: Font.DemiBold
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.chip.logged && !root.chip.selected && root.chip.badge !== ""
                width: badge.implicitWidth + 10
                height: 18
                radius: 9
                color: MTokens.at(root.wb.white, 0.25)

                Text {
                    id: badge

                    anchors.centerIn: parent
                    text: root.chip.badge
                    textFormat: Text.PlainText
                    color: root.wb.white
                    font.pointSize: 10
                    font.bold: true
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.chip.selected || (root.chip.logged && root.chip.badge === "")
                // expand_more, check
                text: root.chip.selected ? "\ue5cf" : "\ue5ca"
                textFormat: Text.PlainText
                color: root.wb.white
                font.family: "Material Icons"
                font.pixelSize: 16
            }
        }
    }

}
