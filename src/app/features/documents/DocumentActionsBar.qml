import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Read with AI (only for a document with attachments), edit, and delete;
// `chosen` carries "readAi", "edit" or "delete".
Column {
    id: root

    property bool hasAttachments: false

    signal chosen(string action)

    spacing: 6

    Row {
        width: root.width
        spacing: 10

        KitButton {
            width: (parent.width - 10) / 2
            visible: root.hasAttachments
            variant: KitButtonVariant.Secondary
            icon: Glyphs.sparkles
            label: L10n.t.ddsCitesteCuAi
            onClicked: root.chosen("readAi")
        }

        KitButton {
            width: root.hasAttachments ? (parent.width - 10) / 2 : parent.width
            variant: KitButtonVariant.Secondary
            icon: Glyphs.pencil
            label: L10n.t.cdEdit
            onClicked: root.chosen("edit")
        }
    }

    KitButton {
        anchors.horizontalCenter: parent.horizontalCenter
        variant: KitButtonVariant.Text
        icon: Glyphs.trash
        label: L10n.t.ddsStergeDocumentul
        onClicked: root.chosen("delete")
    }
}
