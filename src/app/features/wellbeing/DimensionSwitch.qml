pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.Theme
import Zivazivu.Widgets

// Three equal segments, emotional, mental and physical, with a thumb in the
// selected dimension's accent gliding under the chosen one.
Rectangle {
    id: root

    required property WellbeingPickerState picker
    required property WbPalette wb

    implicitHeight: 44
    radius: 22
    color: root.wb.raised

    Rectangle {
        id: thumb

        y: 3
        width: (root.width - 6) / 3
        height: root.height - 6
        radius: height / 2
        // The segments' row is mirrored right to left; the thumb follows it.
        x: root.LayoutMirroring.enabled ? root.width - 3 - thumb.width * (root.picker.dimension + 1) : 3 + thumb.width * root.picker.dimension
        color: root.wb.accent(root.picker.dimension)

        SoftShadow {
            color: MTokens.at(root.wb.accent(root.picker.dimension), 0.35)
            blur: 12
            offsetY: 4
            radius: thumb.radius
        }

        Behavior on x {
            NumberAnimation {
                duration: 260
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.3, 0.7, 0.4, 1.0, 1, 1]
            }
        }

        Behavior on color {
            ColorAnimation {
                duration: 260
            }
        }
    }

    Row {
        x: 3
        y: 3

        Repeater {
            model: root.picker.dimensions

            TapButton {
                id: segment

                required property var modelData
                required property int index
                readonly property bool selected: segment.index === root.picker.dimension

                width: (root.width - 6) / 3
                height: root.height - 6
                Accessible.role: Accessible.RadioButton
                Accessible.name: segment.modelData.label
                Accessible.checked: segment.selected
                onClicked: root.picker.selectDimension(segment.index)

                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 6

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.modelData.glyph
                            textFormat: Text.PlainText
                            color: segment.selected ? root.wb.white : root.wb.textMuted
                            font.family: "Material Icons"
                            font.pixelSize: segment.selected ? 16 : 14.4
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.modelData.label
                            textFormat: Text.PlainText
                            color: segment.selected ? root.wb.white : root.wb.textMuted
                            font.pointSize: 12
                            font.weight: segment.selected ? Font.Bold : Font.Medium
                        }
                    }
                }
                background: Item {}

                FocusRing {
                    control: segment
                    controlRadius: segment.height / 2
                }
            }
        }
    }
}
