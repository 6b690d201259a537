import QtQuick
import QtQuick.Controls
import Zivazivu.Features.WeighIn
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The height in centimetres; Save hands the text to the page, which keeps
// only a number between 60 and 250.
AppDialog {
    id: root

    required property WeighInPageState page

    function openNow(): void {
        field.text = root.page.heightField;
        root.open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, (root.parent ? root.parent.width : 468) - 48)
    modal: true
    title: root.page.heightTitle
    onOpened: field.forceActiveFocus()
    onAccepted: root.page.setHeightText(field.text)

    Row {
        width: root.availableWidth
        spacing: 8

        KitTextField {
            id: field

            width: parent.width - suffix.width - 8
            placeholderText: L10n.t.exHeight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onAccepted: root.accept()
        }

        Label {
            id: suffix

            anchors.verticalCenter: parent.verticalCenter
            text: root.page.heightUnitText
            textFormat: Text.PlainText
        }
    }

    footer: DialogButtonBox {
        AppButton {
            text: L10n.t.commonAnuleaza
            onClicked: root.reject()
        }

        AppButton {
            text: L10n.t.commonSave
            highlighted: true
            tone: MTokens.accent
            onClicked: root.accept()
        }
    }
}
