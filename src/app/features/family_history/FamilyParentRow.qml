pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// One person of the account in the parents dialog: avatar, name and
// relation, the check, and when chosen the role chips.
Column {
    id: root

    property var row: ({id: 0, name: "", subtitle: "", colors: [], tint: MTokens.accent, chosen: false, role: "", dimmed: false})
    property var roles: []

    signal toggled
    signal roleChosen(string role)

    spacing: 6
    opacity: root.row.dimmed ? 0.45 : 1

    PressScale {
        width: root.width
        height: 56
        interactive: !root.row.dimmed
        focusRadius: 14
        Accessible.role: Accessible.CheckBox
        Accessible.name: root.row.name
        Accessible.checked: root.row.chosen
        onTapped: root.toggled()

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: root.row.chosen ? MTokens.at(root.row.tint, 0.10) : "transparent"

            Row {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 10

                MAvatar {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.row.name
                    size: 34
                    colors: root.row.colors
                }

                Column {
                    width: parent.width - 34 - 24 - 20
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        width: parent.width
                        text: root.row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: MTokens.textPrimary
                    }

                    Text {
                        width: parent.width
                        text: root.row.subtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12
                        color: MTokens.textSecondary
                    }
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    radius: 11
                    color: root.row.chosen ? root.row.tint : "transparent"
                    border.width: root.row.chosen ? 0 : 1.5
                    border.color: MTokens.hairline

                    Text {
                        anchors.centerIn: parent
                        visible: root.row.chosen
                        text: Glyphs.check
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 14
                        color: KitPalette.onBrand
                    }
                }
            }
        }
    }

    Flow {
        visible: root.row.chosen
        x: 54
        width: root.width - 54
        spacing: 6

        Repeater {
            model: root.row.chosen ? root.roles : []

            delegate: PressScale {
                id: chip

                required property var modelData
                readonly property bool current: chip.modelData.key === root.row.role

                implicitWidth: label.implicitWidth + 24
                implicitHeight: 30
                focusRadius: 15
                Accessible.role: Accessible.Button
                Accessible.name: chip.modelData.label
                Accessible.checked: chip.current
                onTapped: root.roleChosen(chip.modelData.key)

                Rectangle {
                    anchors.fill: parent
                    radius: 15
                    color: chip.current ? root.row.tint : MTokens.surface
                    border.width: chip.current ? 0 : 0.8
                    border.color: MTokens.hairline

                    Text {
                        id: label

                        anchors.centerIn: parent
                        text: chip.modelData.label
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: chip.current ? KitPalette.onBrand : MTokens.textPrimary
                    }
                }
            }
        }
    }
}
