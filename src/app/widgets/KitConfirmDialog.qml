import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A question before an action, with a cancel button and one confirming
// button. The confirming button has the focus, so Enter confirms, unless the
// action is destructive: then its button is red and cancel has the focus, so
// that Enter keeps what is there and a deletion takes a deliberate Tab to
// it, and a key of its own: one pressed in a flurry of keys, as stray
// presses come, confirms nothing. Escape and a tap outside dismiss. Only the confirming button accepts;
// `decided` gives the answer once the dialog has closed, false for every
// other way out. While `busy` the action it asks about is already running:
// nothing answers, and nothing closes it.
Dialog {
    id: root

    property string body: ""
    property string confirmLabel: L10n.t.confirm
    property string cancelLabel: L10n.t.cancel
    property bool destructive: false
    property bool busy: false
    property bool confirmed: false

    signal decided(bool confirmed)

    function ask(title: string, body: string): void {
        root.title = title;
        root.body = body;
        root.open();
    }

    function confirm(): void {
        if (root.busy || pace.strayKey())
            return;
        root.confirmed = true;
        root.accept();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, parent ? parent.width - 48 : 400)
    leftPadding: 20
    rightPadding: 20
    topPadding: 10
    bottomPadding: 4
    modal: true
    focus: true
    closePolicy: root.busy ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: root.confirmed = false
    onClosed: root.decided(root.confirmed)

    KeyPace {
        id: pace

        watching: root.destructive && root.visible
    }

    background: Rectangle {
        radius: 20
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    header: Text {
        topPadding: 20
        leftPadding: 20
        rightPadding: 20
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: MTokens.textPrimary
        font: MText.adjust(MText.title, 17, 600)
    }

    contentItem: Text {
        text: root.body
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: MTokens.textPrimary
        font: MText.adjust(MText.body, 14, 400)
    }

    footer: Item {
        implicitHeight: actions.implicitHeight + 24

        Row {
            id: actions

            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            AppButton {
                objectName: "cancel"
                focus: root.destructive
                text: root.cancelLabel
                flat: true
                enabled: !root.busy
                onClicked: root.reject()
            }

            AppButton {
                id: yes

                objectName: "confirm"
                focus: !root.destructive
                text: root.confirmLabel
                highlighted: true
                tone: root.destructive ? KitPalette.danger : MTokens.accent
                contentItem.opacity: root.busy ? 0 : 1
                onClicked: root.confirm()

                KitBusyIndicator {
                    objectName: "busy"
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    visible: root.busy
                    running: root.busy
                    color: KitPalette.onBrand
                }
            }
        }
    }
}
