pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Nutrition
import Zivazivu.Theme

// The energy of each of the last days against the target: one column per
// day with its bar and initial, today's solid amber, a day over the target
// lighter amber, and the target as a thin line.
Item {
    id: root

    // Dates, oldest first; today last.
    property var days: []
    property var values: []
    property real target: 0
    readonly property var view: NutritionLook.weekBars(root.days, root.values, root.target)
    readonly property var bars: root.view.bars ?? []
    readonly property real lineY: root.view.lineY ?? -1
    // The initials' band under the bars, with its 4 px gap.
    readonly property real band: 18

    implicitWidth: 320
    implicitHeight: 92
    height: 92

    Row {
        anchors.fill: parent

        Repeater {
            model: root.bars

            delegate: Item {
                id: column

                required property var modelData
                required property int index

                width: root.width / Math.max(1, root.bars.length)
                height: root.height

                Rectangle {
                    objectName: "bar" + column.index
                    x: 7
                    y: root.height - root.band - height
                    width: Math.max(0, column.width - 14)
                    height: column.modelData.height
                    radius: 6
                    antialiasing: true
                    color: column.modelData.tone === "today" ? NutritionLook.amberDeep : column.modelData.tone === "over" ? MTokens.at(NutritionLook.amberDeep, 0.55) : MTokens.surfaceMuted
                }

                Text {
                    anchors.bottom: parent.bottom
                    width: column.width
                    height: 14
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                    text: column.modelData.initial
                    textFormat: Text.PlainText
                    color: column.modelData.today ? MTokens.textPrimary : MTokens.textTertiary
                    font: MText.adjust(MText.caption, 11, column.modelData.today ? Font.Bold : Font.Normal)
                }
            }
        }
    }

    Rectangle {
        objectName: "targetLine"
        visible: root.lineY >= 0
        y: root.height - root.lineY
        width: root.width
        height: 1
        color: MTokens.at(NutritionLook.amberDeep, 0.5)
    }
}
