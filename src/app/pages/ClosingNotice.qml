import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Over everything while the window waits for a save before it closes: the
// window closes by itself once the save ends.
Popup {
    id: root

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent ? parent.width - 48 : 360)
    padding: 20
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 20
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    contentItem: Row {
        spacing: 14

        KitBusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            running: root.visible
        }

        Text {
            objectName: "closingText"
            width: root.availableWidth - 38
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.t.seWaitForSaves
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: MTokens.textPrimary
            font: MText.body
        }
    }
}
