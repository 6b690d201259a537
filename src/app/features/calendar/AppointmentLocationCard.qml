pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Where the visit is: a drawn map (washed out without an address), the
// place and the address, and the button that opens maps or asks for the
// address.
MCard {
    id: root

    required property AppointmentScreenState screen
    readonly property bool hasAddress: root.screen.address !== ""

    signal editTapped

    padding: 0
    implicitHeight: column.implicitHeight

    Column {
        id: column

        width: root.width
        spacing: 12
        bottomPadding: 16

        PressScale {
            width: parent.width
            height: 150
            interactive: root.hasAddress
            Accessible.role: Accessible.Button
            Accessible.name: L10n.t.asDeschideInHarti
            onTapped: root.screen.openMaps()

            MapSketch {
                width: parent.width
                height: 150
                color: root.screen.accent
                dark: MTokens.dark
                dimmed: !root.hasAddress
                layer.enabled: true
                layer.effect: RoundedMask {
                    radius: 20
                }
            }
        }

        Row {
            x: 16
            width: parent.width - 32
            spacing: 10

            Text {
                text: Glyphs.mapPin
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 18
                color: root.hasAddress ? root.screen.accent : MTokens.textTertiary
            }

            Column {
                width: parent.width - 28
                spacing: 2

                Text {
                    visible: root.screen.organization !== ""
                    width: parent.width
                    text: root.screen.organization
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: MText.adjust(MText.body, 15, 700)
                    color: MTokens.textPrimary
                }

                Text {
                    width: parent.width
                    text: root.hasAddress ? root.screen.address : L10n.t.asAdresaNuECompletata
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: MText.body
                    color: root.hasAddress ? MTokens.textSecondary : MTokens.textTertiary
                }
            }
        }

        AppointmentButton {
            visible: root.hasAddress || root.screen.editable
            x: 16
            width: parent.width - 32
            color: root.screen.accent
            icon: Glyphs.mapPin
            label: root.hasAddress ? L10n.t.asDeschideInHarti : L10n.t.asAdaugaAdresa
            onClicked: {
                if (root.hasAddress)
                    root.screen.openMaps();
                else
                    root.editTapped();
            }
        }
    }
}
