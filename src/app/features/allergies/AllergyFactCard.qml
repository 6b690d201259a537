import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// An allergy the assistant remembered from a chat, to confirm into the
// record or to dismiss.
MCard {
    id: root

    property var fact: ({key: "", id: 0, text: ""})
    property bool busy: false

    signal confirm
    signal dismiss

    radius: 20
    padding: 14

    Column {
        width: parent.width
        spacing: 10

        Row {
            width: parent.width
            spacing: 12

            MIconBadge {
                icon: Glyphs.messageCircle
                color: MTokens.accent
                size: 34
            }

            Text {
                width: parent.width - 46
                anchors.verticalCenter: parent.verticalCenter
                text: root.fact.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: MTokens.textPrimary
            }
        }

        Text {
            width: parent.width
            text: L10n.t.recAllergyFromChatHint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: MTokens.textSecondary
        }

        Item {
            width: parent.width
            height: confirmButton.implicitHeight

            AppButton {
                objectName: "dismiss"
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.t.recAllergyFromChatNo
                flat: true
                onClicked: root.dismiss()
            }

            RecordPrimaryButton {
                id: confirmButton

                objectName: "confirm"
                anchors.right: parent.right
                label: L10n.t.confirm
                actionable: !root.busy
                onClicked: root.confirm()
            }
        }
    }
}
