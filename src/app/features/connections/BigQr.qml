import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Connections
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The card's code large on white, for a rescuer to scan; it follows the
// preview alone, so it shows the blood type whenever the preview holds one.
// It covers the whole window; Escape and the back button close it.
Popup {
    id: root

    required property EmergencyCardScreenState screen
    readonly property var card: root.screen.card
    readonly property real side: root.screen.bigQrSide(root.width)

    parent: Overlay.overlay
    x: 0
    y: 0
    width: root.parent ? root.parent.width : 0
    height: root.parent ? root.parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        color: KitPalette.onBrand
    }

    CircleBackButton {
        objectName: "ec-big-back"
        // Anchored, so that a right-to-left language mirrors it.
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 16
        focus: true
        popsByDefault: false
        onTapped: root.close()
    }

    // One part of the free height above, two below.
    ColumnLayout {
        id: page

        x: 0
        y: 64 + Math.max(0, root.height - 64 - page.implicitHeight) / 3
        width: root.width
        spacing: 16

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t.ecHeader
            textFormat: Text.PlainText
            color: KitPalette.emergency
            font: MText.adjust(MText.body, 14, 700)
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.width - 48
            text: root.card.bigTitle ?? ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: KitPalette.qrInk
            font: MText.adjust(MText.body, 26, 800)
        }

        QrView {
            objectName: "emergency-card-big-qr"
            Layout.alignment: Qt.AlignHCenter
            size: root.side
            text: root.card.link ?? ""
            color: KitPalette.qrInk
            backgroundColor: KitPalette.onBrand
        }

        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.width - 48
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.ecShowRescuer
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: KitPalette.grey
            font: MText.body
        }
    }
}
