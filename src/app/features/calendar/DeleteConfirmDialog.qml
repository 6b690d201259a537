import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Asks before an entry is deleted: cancel, or the red delete button.
Dialog {
    id: root

    property string text: ""
    property string confirmLabel: L10n.t.delete
    property string cancelLabel: L10n.t.commonAnuleaza

    signal confirmed

    function ask(title: string, text: string): void {
        root.title = title;
        root.text = text;
        root.open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, parent ? parent.width - 32 : 400)
    modal: true
    focus: true
    onAccepted: root.confirmed()

    footer: Row {
        layoutDirection: Qt.RightToLeft
        spacing: 8
        padding: 12

        AppButton {
            id: yes

            text: root.confirmLabel
            onClicked: root.accept()

            background: Rectangle {
                radius: 8
                color: KitPalette.danger
                opacity: yes.down ? 0.8 : 1
                border.width: yes.visualFocus ? 2 : 0
                border.color: MTokens.textPrimary
            }

            contentItem: Text {
                text: yes.text
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: MText.adjust(MText.body, 14, 600)
            }
        }

        AppButton {
            flat: true
            text: root.cancelLabel
            onClicked: root.reject()
        }
    }

    Text {
        width: parent.width
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textPrimary
        font: MText.body
    }
}
