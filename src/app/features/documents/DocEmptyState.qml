import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The person has no document yet: the documents picture (the open folder
// when it cannot be shown), the title, what belongs here and the upload.
MCard {
    id: root

    property string title: ""

    signal upload

    radius: 20
    padding: 20

    Column {
        width: parent.width
        spacing: 0

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(picture.paintedWidth, 64)
            height: 96

            Image {
                id: picture

                anchors.fill: parent
                source: "qrc:/Zivazivu/Features/Documents/assets/report/documents.png"
                fillMode: Image.PreserveAspectFit
                sourceSize.height: 192
            }

            Text {
                anchors.centerIn: parent
                visible: picture.status === Image.Error
                text: Glyphs.folderOpen
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 64
                color: MTokens.textTertiary
            }
        }

        Item {
            width: 1
            height: 14
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            font.weight: Font.Bold
            color: MTokens.textPrimary
        }

        Item {
            width: 1
            height: 6
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.dsAnalizeReteteScrisoriMedicaleInvestigatii
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: MText.adjust(MText.body, 14, 400)
            lineHeight: 1.4
            color: MTokens.textSecondary
        }

        Item {
            width: 1
            height: 14
        }

        RecordPrimaryButton {
            width: parent.width
            expand: true
            label: L10n.t.dsIncarcaPrimulDocument
            onClicked: root.upload()
        }
    }
}
