import QtQuick
import QtQuick.Controls
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One older disease: its name, the stored severity, status and note, the
// first attachment, and when it was written; an external one has no delete.
MCard {
    id: root

    property var card: ({key: "", id: 0, name: "", details: "", external: false, created: "", attachment: -1})
    // The look of the first attachment; undefined while it is looked up.
    property var look: undefined

    signal remove
    signal needsAttachment(int mediaId)

    radius: 16
    padding: 14
    Component.onCompleted: {
        if (root.card.attachment >= 0)
            root.needsAttachment(root.card.attachment);
    }

    Column {
        width: parent.width
        spacing: 8

        Row {
            width: parent.width
            spacing: 8

            Text {
                width: parent.width - end.width - 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.card.name
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: MTokens.textPrimary
            }

            RecordCardEnd {
                id: end

                external: root.card.external
                externalHint: L10n.t.dpScrisaDeOClinicaSau
                onRemove: root.remove()
            }
        }

        Text {
            visible: root.card.details !== ""
            width: parent.width
            text: root.card.details
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: MTokens.textSecondary
        }

        Item {
            visible: root.card.attachment >= 0 && root.look === undefined
            width: parent.width
            height: 120

            KitBusyIndicator {
                anchors.centerIn: parent
                running: parent.visible
            }
        }

        KnownImage {
            visible: root.look !== undefined && root.look.state === "image"
            width: parent.width
            height: 160
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            picture: visible ? root.look.source : ""
            layer.enabled: visible
            layer.effect: RoundedMask {
                radius: 10
            }
        }

        Rectangle {
            visible: root.look !== undefined && root.look.state === "file"
            width: parent.width
            height: 80
            radius: 10
            color: MTokens.surfaceMuted

            Text {
                anchors.centerIn: parent
                text: visible ? root.look.mime : ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: MTokens.textSecondary
            }
        }

        Text {
            visible: root.card.created !== ""
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: root.card.created
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: MTokens.textTertiary
        }
    }
}
