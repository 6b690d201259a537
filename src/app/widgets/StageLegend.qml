import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The sleep stages that have minutes, each a coloured square, its name and
// its duration; the rows wrap.
Flow {
    id: root

    property var minutes: ({})
    // Stage key to its name.
    property var names: ({
            "deep": L10n.t.hdStageDeep,
            "rem": L10n.t.hdStageRem,
            "light": L10n.t.hdStageLight,
            "awake": L10n.t.hdStageAwake
        })

    spacing: 10

    Repeater {
        model: [
            {
                "color": KitPalette.sleepDeep,
                "name": root.names.deep ?? "",
                "value": root.minutes.deep ?? 0
            },
            {
                "color": KitPalette.brandViolet,
                "name": root.names.rem ?? "",
                "value": root.minutes.rem ?? 0
            },
            {
                "color": KitPalette.sleepLight,
                "name": root.names.light ?? "",
                "value": root.minutes.light ?? 0
            },
            {
                "color": KitPalette.sleepAwake,
                "name": root.names.awake ?? "",
                "value": root.minutes.awake ?? 0
            }
        ]

        delegate: Row {
            id: stage

            required property var modelData

            visible: stage.modelData.value > 0
            spacing: 4
            bottomPadding: 4

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 9
                height: 9
                radius: 2
                color: stage.modelData.color
            }

            Text {
                text: stage.modelData.name + " " + Format.fmtMinutes(stage.modelData.value)
                textFormat: Text.PlainText
                color: MTokens.textFaint
                font.family: "Inter"
                font.pixelSize: 11
            }
        }
    }
}
