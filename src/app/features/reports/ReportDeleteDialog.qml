import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// "Delete the report?": the report's name and time; only "Delete" deletes.
Dialog {
    id: root

    property var question: ({})

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(468, (root.parent ? root.parent.width : 516) - 48)
    modal: true
    focus: true
    padding: 24
    title: root.question.title ?? ""
    background: Rectangle {
        radius: 20
        color: MTokens.surface
        border.width: 1
        border.color: KitPalette.hairline
    }
    header: Text {
        padding: 24
        bottomPadding: 0
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textPrimary
        font: MText.adjust(MText.body, 19, 600)
    }

    Text {
        width: root.availableWidth
        text: root.question.text ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textPrimary
        font: MText.adjust(MText.body, 14, 400)
    }

    footer: Row {
        layoutDirection: Qt.RightToLeft
        padding: 16
        spacing: 8

        KitButton {
            objectName: "report-delete-confirm"
            variant: KitButtonVariant.Secondary
            label: L10n.t.delete
            onClicked: root.accept()
        }

        KitButton {
            objectName: "report-delete-cancel"
            variant: KitButtonVariant.Text
            label: L10n.t.commonCancel
            onClicked: root.reject()
        }
    }
}
