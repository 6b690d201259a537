import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// Asks before a record action: `decided(true)` only from the confirm button;
// cancel, Escape or a tap outside give false.
Dialog {
    id: root

    property string body: ""
    property string cancelLabel: ""
    property string confirmLabel: ""
    property bool confirmed: false

    signal decided(bool confirmed)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(400, parent ? parent.width - 48 : 400)
    onAboutToShow: root.confirmed = false
    onClosed: root.decided(root.confirmed)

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
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: MTokens.textPrimary
    }

    contentItem: Text {
        text: root.body
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: MTokens.textSecondary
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
                text: root.cancelLabel
                flat: true
                onClicked: root.close()
            }

            AppButton {
                objectName: "confirm"
                text: root.confirmLabel
                highlighted: true
                danger: true
                onClicked: {
                    root.confirmed = true;
                    root.close();
                }
            }
        }
    }
}
