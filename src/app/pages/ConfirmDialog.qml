import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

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
        AppButton {
            text: L10n.t.cancel
            onClicked: root.reject()
        }

        AppButton {
            text: root.confirmLabel
            highlighted: true
            tone: root.destructive ? KitPalette.dangerStrong : MTokens.accent
            onClicked: root.accept()
        }
    }
}
