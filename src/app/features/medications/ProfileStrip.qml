pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The people whose medications the screen can show, and adding one.
Flow {
    id: root

    required property MedicationsScreenState screen

    signal addPerson

    spacing: 8

    MSkeleton {
        width: 120
        height: 40
        radius: 20
        visible: root.screen.people.length === 0
    }

    Repeater {
        model: root.screen.people

        TapButton {
            id: chip

            required property var modelData

            height: 40
            width: chipRow.implicitWidth + 22
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.RadioButton
            Accessible.name: chip.modelData.label
            Accessible.checked: chip.modelData.shown
            onClicked: root.screen.selectProfile(chip.modelData.id)

            background: Rectangle {
                radius: height / 2
                color: chip.modelData.shown ? MTokens.at(MTokens.accent, MTokens.dark ? 0.22 : 0.12) : MTokens.surface
                border.width: chip.modelData.shown ? 1 : 0.5
                border.color: chip.modelData.shown ? MTokens.at(MTokens.accent, 0.5) : MTokens.hairline
            }

            FocusRing {
                control: chip
                controlRadius: 20
            }

            Row {
                id: chipRow

                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                MAvatar {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 30
                    name: chip.modelData.displayName
                    colors: chip.modelData.colors
                    photoUrl: chip.modelData.avatarUrl
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData.label
                    textFormat: Text.PlainText
                    color: chip.modelData.shown ? MTokens.accent : MTokens.textPrimary
                    font: MText.adjust(MText.small, 13.5, 600)
                }
            }
        }
    }

    TapButton {
        id: add

        height: 40
        width: addRow.implicitWidth + 28
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: L10n.t.mrAdaugaPersoana
        onClicked: root.addPerson()

        background: Rectangle {
            radius: height / 2
            color: "transparent"
            border.width: 0.5
            border.color: MTokens.hairline
        }

        FocusRing {
            control: add
            controlRadius: 20
        }

        Row {
            id: addRow

            anchors.centerIn: parent
            spacing: 6

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Glyphs.userPlus
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.family: Glyphs.family
                font.pixelSize: 16
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.t.mrAdaugaPersoana
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.small, 13.5, 600)
            }
        }
    }
}
