pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Five bars, lit up to the value; a press or a drag across them picks the
// value, the arrow keys step it.
Item {
    id: root

    required property WellbeingPickerState picker
    required property WbPalette wb
    readonly property color accent: root.wb.accent(root.picker.dimension)

    implicitHeight: 44 + 18

    Control {
        id: handle

        anchors.fill: parent
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Slider
        Accessible.name: root.picker.valueText
        Keys.onLeftPressed: root.picker.dialValue(Math.max(1, root.picker.intensity - 1))
        Keys.onRightPressed: root.picker.dialValue(Math.min(5, root.picker.intensity + 1))
    }

    Item {
        anchors.fill: parent

        Item {
            id: strip

            width: parent.width
            height: 44

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Repeater {
                    model: 5

                    Rectangle {
                        id: bar

                        required property int index
                        readonly property int step: bar.index + 1
                        readonly property bool lit: bar.step <= root.picker.intensity

                        anchors.verticalCenter: parent.verticalCenter
                        width: (strip.width - 32) / 5
                        height: bar.lit ? 20 + 4 * bar.step : 16
                        radius: 6
                        color: bar.lit ? MTokens.at(root.accent, 0.45 + 0.55 * bar.step / 5) : root.wb.raised

                        Behavior on height {
                            NumberAnimation {
                                duration: 180
                                easing.type: Easing.OutCubic
                            }
                        }

                        Behavior on color {
                            ColorAnimation {
                                duration: 180
                            }
                        }
                    }
                }
            }

            // A press anywhere in the strip and every drag update report.
            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: mouse => root.picker.dialValue(root.picker.valueAt(mouse.x, strip.width))
                onPositionChanged: mouse => root.picker.dialValue(root.picker.valueAt(mouse.x, strip.width))
            }
        }

        Text {
            anchors.left: parent.left
            anchors.top: strip.bottom
            text: L10n.t.wcPutin
            textFormat: Text.PlainText
            color: root.wb.textFaint
            font.pointSize: 11
        }

        Text {
            anchors.right: parent.right
            anchors.top: strip.bottom
            text: L10n.t.wcFoarte
            textFormat: Text.PlainText
            color: root.wb.textFaint
            font.pointSize: 11
        }
    }

    FocusRing {
        control: handle
        controlRadius: 10
    }
}
