import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Sleep
import Zivazivu.Theme
import Zivazivu.Widgets

// One answer of the check-in: its halo and label on a frosted box; the
// chosen one is white and a little larger.
TapButton {
    id: root

    required property var tile

    Accessible.role: Accessible.Button
    Accessible.name: root.tile.label
    Accessible.checkable: true
    Accessible.checked: root.tile.selected
    scale: root.tile.selected ? 1.04 : 1
    opacity: root.tile.dimmed ? 0.35 : 1
    padding: 4
    topPadding: 12
    bottomPadding: 12

    Behavior on scale {
        NumberAnimation {
            duration: 260
            easing.type: Easing.OutBack
        }
    }

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }

    background: Rectangle {
        radius: 18
        color: root.tile.selected ? SleepColors.starlight : SleepColors.frost
        border.width: root.tile.selected ? 0 : 1
        border.color: SleepColors.frostEdge

        Behavior on color {
            ColorAnimation {
                duration: 220
            }
        }
    }

    contentItem: Column {
        spacing: 7

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 38
            height: 38

            KitBusyIndicator {
                anchors.centerIn: parent
                implicitWidth: 18
                implicitHeight: 18
                visible: root.tile.busy
                running: root.tile.busy
                color: Qt.darker(root.tile.color, 1.33)
            }

            SleepHalo {
                anchors.centerIn: parent
                visible: !root.tile.busy
                color: root.tile.color
                filled: root.tile.selected
                glyph: root.tile.icon
            }
        }

        Text {
            width: parent.width
            text: root.tile.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: root.tile.selected ? SleepColors.ink : SleepColors.starlight
            font.family: "Inter"
            font.pixelSize: 13
            font.weight: Font.Medium
        }
    }

    FocusRing {
        control: root
        controlRadius: 18
    }
}
