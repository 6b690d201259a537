pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The person filter: the whole family, then one chip per person.
Flickable {
    id: root

    required property var people
    // A person id, or null for the whole family.
    required property var selectedId

    signal chosen(var id)

    implicitHeight: chips.implicitHeight
    contentWidth: chips.implicitWidth
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    component Chip: TapButton {
        id: chip

        property bool selected: false
        property var person: null

        implicitWidth: chip.implicitContentWidth + chip.leftPadding + chip.rightPadding
        implicitHeight: 36
        leftPadding: 12
        rightPadding: 12
        topPadding: 0
        bottomPadding: 0
        focusPolicy: Qt.StrongFocus
        Accessible.name: chip.text

        background: Rectangle {
            radius: height / 2
            color: chip.selected ? MTokens.at(MTokens.accent, 0.12) : MTokens.surface
            border.width: chip.visualFocus ? 2 : 1
            border.color: chip.selected || chip.visualFocus ? MTokens.accent : MTokens.hairline
        }

        contentItem: Row {
            spacing: 6

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.person === null
                text: Glyphs.users
                textFormat: Text.PlainText
                color: chip.selected ? MTokens.accent : MTokens.textSecondary
                font.family: Glyphs.family
                font.pixelSize: 15
            }

            MAvatar {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.person !== null
                size: 24
                name: chip.person ? chip.person.name : ""
                colors: chip.person ? chip.person.colors : []
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.text
                textFormat: Text.PlainText
                color: chip.selected ? MTokens.accent : MTokens.textPrimary
                font: MText.adjust(MText.small, 13, 600)
            }
        }
    }

    Row {
        id: chips

        spacing: 8

        Chip {
            text: L10n.t.ctsToataFamilia
            selected: root.selectedId === null || root.selectedId === undefined
            onClicked: root.chosen(null)
        }

        Repeater {
            model: root.people

            Chip {
                id: personChip

                required property var modelData

                person: personChip.modelData
                text: personChip.modelData.firstName
                selected: root.selectedId === personChip.modelData.id
                onClicked: root.chosen(personChip.modelData.id)
            }
        }
    }
}
