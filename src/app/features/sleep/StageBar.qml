pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The night's stages as one rounded bar, deep, REM, light and awake in that
// order, each as wide as its share; nothing without minutes.
Item {
    id: root

    property var minutes: ({})
    readonly property var stages: [
        {
            "color": KitPalette.sleepDeep,
            "value": root.minutes.deep ?? 0
        },
        {
            "color": KitPalette.brandViolet,
            "value": root.minutes.rem ?? 0
        },
        {
            "color": KitPalette.sleepLight,
            "value": root.minutes.light ?? 0
        },
        {
            "color": KitPalette.sleepAwake,
            "value": root.minutes.awake ?? 0
        }
    ]
    readonly property real total: root.stages.reduce((sum, stage) => sum + Math.max(0, stage.value), 0)

    visible: root.total >= 1
    implicitHeight: root.visible ? 14 : 0
    layer.enabled: root.visible
    layer.effect: RoundedMask {
        radius: 6
    }

    Row {
        anchors.fill: parent

        Repeater {
            model: root.stages

            delegate: Rectangle {
                id: segment

                required property var modelData

                visible: segment.modelData.value > 0
                width: root.total > 0 ? root.width * segment.modelData.value / root.total : 0
                height: root.height
                color: segment.modelData.color
            }
        }
    }
}
