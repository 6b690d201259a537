import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Widgets

// Stands over the screen for a quick-add sheet that is not built yet.
Popup {
    id: root

    property string title: ""

    function openFor(label: string): void {
        root.title = label;
        root.open();
    }

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: 360
    modal: true
    focus: true
    padding: 24

    background: Rectangle {
        radius: 22
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    contentItem: Column {
        spacing: 16

        Text {
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.adjust(MText.title, 0, 600)
        }

        KitButton {
            anchors.right: parent.right
            variant: KitButtonVariant.Secondary
            label: L10n.t.trClose
            onClicked: root.close()
        }
    }
}
