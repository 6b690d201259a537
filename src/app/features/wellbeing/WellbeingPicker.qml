pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.Widgets

// The check-in editor: today's line, the dimension switch, the chips of the
// dimension and, under them, the editor of the tapped state.
Column {
    id: root

    required property WellbeingPickerState picker
    required property WbPalette wb
    readonly property color accent: root.wb.accent(root.picker.dimension)

    spacing: 14

    TodayLine {
        width: root.width
        today: root.picker.today
        wb: root.wb
    }

    DimensionSwitch {
        width: root.width
        picker: root.picker
        wb: root.wb
    }

    Item {
        id: page

        property real shift: 0

        width: root.width
        height: pageColumn.implicitHeight
        opacity: 1 - Math.abs(page.shift)

        property int dimension: root.picker.dimension
        onDimensionChanged: slide.restart()

        NumberAnimation {
            id: slide

            target: page
            property: "shift"
            from: 0.06 * root.picker.slideDirection
            to: 0
            duration: 260
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.3, 0.7, 0.4, 1.0, 1, 1]
        }

        Column {
            id: pageColumn

            x: page.shift * page.width
            width: page.width
            spacing: 10

            Row {
                spacing: 6

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.picker.dimensions[root.picker.dimension].glyph
                    textFormat: Text.PlainText
                    color: root.accent
                    font.family: "Material Icons"
                    font.pixelSize: 14
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.picker.hint
                    textFormat: Text.PlainText
                    color: root.accent
                    font.pointSize: 12
                    font.weight: Font.DemiBold
                }
            }

            Flow {
                width: pageColumn.width
                spacing: 8

                Repeater {
                    model: root.picker.chipKeys

                    EntranceFade {
                        id: entrance

                        required property string modelData
                        required property int index

                        delay: 22 * entrance.index
                        width: chip.implicitWidth
                        height: chip.implicitHeight

                        WellbeingChip {
                            id: chip

                            chip: root.picker.chips[entrance.index]
                            accent: root.accent
                            wb: root.wb
                            onTapped: root.picker.tapChip(entrance.modelData)
                        }
                    }
                }
            }
        }
    }

    Item {
        width: root.width
        height: root.picker.editorOpen ? editor.implicitHeight : 0
        clip: true

        Behavior on height {
            NumberAnimation {
                duration: 260
                easing.type: Easing.OutCubic
            }
        }

        InlineEditor {
            id: editor

            width: parent.width
            opacity: root.picker.editorOpen ? 1 : 0
            visible: root.picker.editorOpen
            picker: root.picker
            wb: root.wb

            Behavior on opacity {
                NumberAnimation {
                    duration: 260
                }
            }
        }
    }
}
