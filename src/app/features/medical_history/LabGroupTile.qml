import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One group of a report's card: its icon and number of values, its name,
// and whether any value needs watching.
PressScale {
    id: root

    // {group, label, count, outside, status}
    required property var tile
    readonly property bool watch: root.tile.outside > 0
    readonly property color alert: RecordPalette.alert(MTokens.dark)

    Accessible.role: Accessible.Button
    Accessible.name: root.tile.label
    focusRadius: 12
    implicitHeight: 82

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: MTokens.surface
        border.width: 1
        border.color: MTokens.hairline

        Column {
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 4

            Item {
                width: parent.width
                height: 18

                LabGroupIcon {
                    group: root.tile.group
                    color: root.watch ? root.alert : RecordPalette.accent(MTokens.dark)
                }

                RecordText {
                    anchors.right: parent.right
                    role: RecordText.Secondary
                    text: String(root.tile.count)
                }
            }

            RecordText {
                width: parent.width
                role: RecordText.Title
                text: root.tile.label
                elide: Text.ElideRight
            }

            RecordText {
                width: parent.width
                role: RecordText.Faint
                text: root.tile.status
                color: root.watch ? root.alert : MTokens.textTertiary
                font.weight: root.watch ? Font.Medium : Font.Normal
                elide: Text.ElideRight
            }
        }
    }
}
