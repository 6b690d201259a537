import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One day of the month grid: its number in a circle for today and the
// chosen day, and up to three category dots under it.
PressScale {
    id: root

    // {day, date, today, selected, weekend, dots}; day 0 is an empty cell.
    required property var cell
    readonly property color blue: KitPalette.blue

    implicitHeight: 36
    interactive: root.cell.day > 0
    activeFocusOnTab: root.cell.day > 0
    focusRadius: 14
    Accessible.role: Accessible.Button
    Accessible.name: root.cell.day > 0 ? String(root.cell.day) : ""

    Item {
        width: root.width
        height: root.height
        visible: root.cell.day > 0

        Rectangle {
            id: circle

            anchors.horizontalCenter: parent.horizontalCenter
            width: 28
            height: 28
            radius: 14
            color: root.cell.today ? root.blue : root.cell.selected ? MTokens.at(root.blue, MTokens.dark ? 0.25 : 0.12) : "transparent"

            Behavior on color {
                ColorAnimation {
                    duration: 180
                }
            }

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: root.cell.day
                color: root.cell.today ? KitPalette.onBrand : root.cell.selected ? root.blue : root.cell.weekend ? MTokens.textTertiary : MTokens.textPrimary
                font: MText.adjust(MText.body, 13, root.cell.today || root.cell.selected ? 600 : 400)
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: circle.height + 2
            spacing: 1

            Repeater {
                model: root.cell.day > 0 ? root.cell.dots : []

                Rectangle {
                    required property color modelData

                    width: 4
                    height: 4
                    radius: 2
                    color: modelData
                }
            }
        }
    }
}
