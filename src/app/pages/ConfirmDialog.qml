import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme

// A question with cancel and one confirming button; only the confirming
// button accepts.
Dialog {
    id: root

    property string body: ""
    property string confirmLabel: ""
    property bool destructive: false

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(468, (root.parent ? root.parent.width : 516) - 48)
    modal: true

    Label {
        width: Math.min(420, (root.parent ? root.parent.width : 516) - 96)
        text: root.body
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }

    footer: DialogButtonBox {
        Button {
            text: L10n.t.cancel
            onClicked: root.reject()
        }

        Button {
            text: root.confirmLabel
            highlighted: true
            palette.button: root.destructive ? KitPalette.dangerStrong : MTokens.accent
            palette.buttonText: KitPalette.onBrand
            onClicked: root.accept()
        }
    }
}
