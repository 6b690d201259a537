import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The emergency contact: name, relationship and phone, pre-filled with the
// stored ones; `saved` carries the three texts trimmed, unchecked.
AppDialog {
    id: root

    signal saved(string name, string relation, string phone)

    function openWith(contact: var): void {
        nameField.text = contact[0] ?? "";
        relationField.text = contact[1] ?? "";
        phoneField.text = contact[2] ?? "";
        root.open();
        nameField.forceActiveFocus();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, (root.parent ? root.parent.width : 488) - 48)
    modal: true
    title: L10n.t.ecContact
    onAccepted: root.saved(nameField.text.trim(), relationField.text.trim(), phoneField.text.trim())

    ColumnLayout {
        width: parent.width
        spacing: 10

        Label {
            text: L10n.t.name
            textFormat: Text.PlainText
        }

        KitTextField {
            id: nameField

            objectName: "ec-contact-name"
            onAccepted: root.accept()
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhNoPredictiveText
        }

        Label {
            text: L10n.t.ecRelation
            textFormat: Text.PlainText
        }

        KitTextField {
            id: relationField

            objectName: "ec-contact-relation"
            onAccepted: root.accept()
            Layout.fillWidth: true
        }

        Label {
            text: L10n.t.ccsTelefon
            textFormat: Text.PlainText
        }

        KitTextField {
            id: phoneField

            objectName: "ec-contact-phone"
            onAccepted: root.accept()
            Layout.fillWidth: true
            placeholderText: "+40712345678"
            inputMethodHints: Qt.ImhDialableCharactersOnly
        }

        Text {
            Layout.fillWidth: true
            text: L10n.t.ecPhoneHint
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: MTokens.textSecondary
            font: MText.small
        }
    }

    footer: DialogButtonBox {
        AppButton {
            text: L10n.t.cancel
            flat: true
            onClicked: root.reject()
        }

        AppButton {
            objectName: "ec-contact-save"
            text: L10n.t.commonSave
            highlighted: true
            tone: KitPalette.emergency
            onClicked: root.accept()
        }
    }
}
