import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Features.Shell

// One attachment of the composer: the photo's thumbnail or the file's
// name, and its remove button.
Rectangle {
    id: root

    property string name: ""
    property bool isImage: false
    property string source: ""

    signal removed

    implicitWidth: content.implicitWidth + 16
    implicitHeight: 44
    radius: 12
    color: MTokens.surface
    border.width: 0.5
    border.color: MTokens.hairline

    Row {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        x: 4
        spacing: 6

        Item {
            visible: root.isImage
            width: 36
            height: 36
            layer.enabled: true
            layer.effect: RoundedMask {
                radius: 8
            }

            KnownImage {
                anchors.fill: parent
                picture: root.source
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 72
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.isImage
            leftPadding: 4
            text: ShellGlyphs.fileText
            textFormat: Text.PlainText
            color: KitPalette.danger
            font.family: "lucide"
            font.pixelSize: 20
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.isImage
            width: Math.min(implicitWidth, 120)
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font.family: "Inter"
            font.pixelSize: 13
            font.weight: Font.Medium
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: ShellGlyphs.close
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font.family: "lucide"
            font.pixelSize: 16

            TapButton {
                id: close

                anchors.fill: parent
                anchors.margins: -4
                Accessible.name: L10n.t.trClose
                onClicked: root.removed()
            }

            FocusRing {
                control: close
                controlRadius: 4
                gap: 0
            }

            AppToolTip {
                visible: close.hovered
                text: L10n.t.trClose
            }
        }
    }
}
