import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// An empty list: a greyed example box, the message and, when given, the
// action's button.
MCard {
    id: root

    property string message: ""
    property string actionLabel: ""

    signal action

    padding: 24

    Column {
        id: column

        width: parent.width
        spacing: 14

        MedBox {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 110
            name: L10n.t.mrCutiaTa
            strength: "— mg"
            boxPalette: MedColors.examplePalette
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.body
        }

        KitButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.actionLabel !== ""
            label: root.actionLabel
            onClicked: root.action()
        }
    }
}
