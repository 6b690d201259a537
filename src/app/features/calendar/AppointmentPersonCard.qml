pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Who the visit is with: the drawn doctor, name and subtitle, the status,
// price and owner pills, and the event's own title.
MCard {
    id: root

    required property AppointmentScreenState screen

    implicitHeight: column.implicitHeight + root.topPadding + root.bottomPadding

    Column {
        id: column

        width: root.width - root.leftPadding - root.rightPadding
        spacing: 10

        DoctorAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84
            height: 84
            color: root.screen.accent
            lab: root.screen.analysis
            dark: MTokens.dark
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.screen.personName
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: MText.adjust(MText.body, 19, 700)
            color: MTokens.textPrimary
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.screen.personSubtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: MText.body
            color: MTokens.textSecondary
        }

        Flow {
            id: pills

            // Centred while it fits on one line.
            x: Math.max(0, (parent.width - pills.lineWidth) / 2)
            width: parent.width - pills.x
            spacing: 6

            readonly property real lineWidth: status.implicitWidth + (price.visible ? price.implicitWidth + 6 : 0) + (owner.visible ? owner.implicitWidth + 6 : 0)

            AppointmentPill {
                id: status

                text: root.screen.fromClinic ? L10n.t.asFacutaDeClinica : root.screen.confirmed ? L10n.t.asConfirmata : L10n.t.asDeConfirmat
                tint: root.screen.fromClinic ? root.screen.accent : root.screen.confirmed ? root.screen.green : root.screen.amber
            }

            AppointmentPill {
                id: price

                visible: root.screen.priceLabel !== ""
                text: root.screen.priceLabel
                icon: Glyphs.receipt
                tint: MTokens.textSecondary
            }

            OwnerChip {
                id: owner

                owner: root.screen.own ? "" : root.screen.profileName
            }
        }

        Rectangle {
            width: parent.width
            height: 0.5
            color: MTokens.hairline
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.screen.eventTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: MText.adjust(MText.body, 15, 600)
            color: MTokens.textPrimary
        }
    }
}
