import QtQuick
import Zivazivu.Features.Nutrition
import Zivazivu.Theme
import Zivazivu.Widgets

// The day's energy before and after this meal against the target: the
// lighter bar behind reaches the total after the meal, the full one in front
// what was eaten before it. A target of 0 draws two empty bars.
Item {
    id: root

    property real eatenKcal: 0
    property real afterKcal: 0
    property int targetKcal: 0
    readonly property var fill: NutritionLook.dayProgress(root.eatenKcal, root.afterKcal, root.targetKcal)

    implicitWidth: 320
    implicitHeight: 8

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: 4
        }

        Rectangle {
            anchors.fill: parent
            color: MTokens.surfaceMuted
        }

        Rectangle {
            objectName: "afterBar"
            anchors.left: parent.left
            width: parent.width * (root.fill.after ?? 0)
            height: parent.height
            color: MTokens.at(NutritionLook.amber, 0.45)
        }

        Rectangle {
            objectName: "eatenBar"
            anchors.left: parent.left
            width: parent.width * (root.fill.eaten ?? 0)
            height: parent.height
            color: NutritionLook.amber
        }
    }
}
