pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The price and whether it is paid; the switch marks it, and until it is
// paid the in-app payment is announced.
MCard {
    id: root

    required property AppointmentScreenState screen

    signal payTapped

    implicitHeight: column.implicitHeight + root.topPadding + root.bottomPadding

    Column {
        id: column

        width: root.width - root.leftPadding - root.rightPadding
        spacing: 12

        Row {
            width: parent.width
            spacing: 12

            MIconBadge {
                anchors.verticalCenter: parent.verticalCenter
                size: 44
                icon: root.screen.paid ? Glyphs.circleCheck : Glyphs.receipt
                color: root.screen.paid ? root.screen.green : root.screen.accent
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 56 - (paid.visible ? paid.width + 12 : 0)

                Text {
                    width: parent.width
                    text: root.screen.priceLabel
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: MText.adjust(MText.body, 20, 700)
                    color: MTokens.textPrimary
                }

                Text {
                    width: parent.width
                    text: root.screen.paid ? L10n.t.asPlatita : L10n.t.asDePlataLaClinica
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: MText.caption
                    color: root.screen.paid ? root.screen.green : MTokens.textSecondary
                }
            }

            KitSwitch {
                id: paid

                visible: root.screen.editable
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: L10n.t.asPlatita
                // "onColor" reads as a handler in a binding, so it is set here.
                Component.onCompleted: paid.onColor = root.screen.green
                checked: root.screen.paid
                enabled: !root.screen.busy
                // The switch shows the event: the answer, not the tap, moves it.
                onToggled: {
                    const wanted = paid.checked;
                    paid.checked = Qt.binding(() => root.screen.paid);
                    root.screen.setPaid(wanted);
                }
            }
        }

        AppointmentButton {
            visible: !root.screen.paid
            width: parent.width
            color: root.screen.accent
            icon: Glyphs.receipt
            label: L10n.t.asPlatesteInAplicatie
            onClicked: root.payTapped()
        }

        Text {
            visible: !root.screen.paid
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.asPlataInAplicatieVineIn2
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: MText.caption
            color: MTokens.textTertiary
        }
    }
}
