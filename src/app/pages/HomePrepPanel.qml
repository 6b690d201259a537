import QtQuick
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The call to gather documents and symptoms into a report for the doctor;
// the texts stand above the button below 420 points.
KitPanel {
    id: root

    readonly property bool stacked: root.width < 420

    signal generate

    Item {
        width: parent ? parent.width : 0
        height: root.stacked ? texts.height + 12 + button.height : Math.max(texts.height, button.height)

        Column {
            id: texts

            width: root.stacked ? parent.width : parent.width - button.width - 16
            spacing: 3

            Text {
                width: parent.width
                text: L10n.t.hcpPregatirePentruConsultatie
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: MText.adjust(MText.body, 16, 600)
                color: MTokens.textPrimary
            }

            Text {
                width: parent.width
                text: L10n.t.hcpAdunaDocumenteleSiSimptomeleRecente
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: MText.adjust(MText.small, 12, 400)
                color: KitPalette.secondaryText
            }
        }

        KitButton {
            id: button

            x: root.stacked ? 0 : parent.width - width
            y: root.stacked ? texts.height + 12 : (parent.height - height) / 2
            label: L10n.t.hcpGenereaza
            onClicked: root.generate()
        }
    }
}
