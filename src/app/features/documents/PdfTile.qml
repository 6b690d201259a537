import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A file shown as what it opens in: a small page with its "PDF" mark in the
// kind's colour, "PDF document", its size and where it opens, and the
// open-in-new mark; 150 px high. A tap, Space or Enter opens it.
PressScale {
    id: root

    property color tint: MTokens.accent
    // formatFileSize of the file; empty leaves the size out.
    property string sizeText: ""

    implicitHeight: 150
    focusRadius: 18
    Accessible.role: Accessible.Button
    Accessible.name: L10n.t.ddsDocumentPdf

    GradientFill {
        width: root.width
        height: root.height
        radius: 18
        colors: [MTokens.at(root.tint, 0.16), MTokens.at(root.tint, 0.05)]

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "transparent"
            border.width: 0.8
            border.color: MTokens.at(root.tint, 0.25)
        }

        Row {
            x: 18
            width: parent.width - 36
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14

            Rectangle {
                id: page

                width: 56
                height: 72
                radius: 10
                color: MTokens.surface

                SoftShadow {
                    radius: page.radius
                    blur: 10
                    offsetY: 4
                    color: MTokens.at(KitPalette.shadow, 0.08)
                }

                Column {
                    anchors.centerIn: parent
                    spacing: 2

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Glyphs.fileText
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 26
                        color: root.tint
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "PDF"
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: Font.ExtraBold
                        font.letterSpacing: 0.6
                        color: root.tint
                    }
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - page.width - open.width - 2 * parent.spacing
                spacing: 4

                Text {
                    width: parent.width
                    text: L10n.t.ddsDocumentPdf
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: MText.adjust(MText.body, 15, 700)
                    color: MTokens.textPrimary
                }

                Text {
                    width: parent.width
                    text: (root.sizeText !== "" ? root.sizeText + " · " : "") + L10n.t.ddsSeDeschideInAplicatiaDe
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: MText.adjust(MText.small, 12.5, 400)
                    color: MTokens.textSecondary
                }
            }

            Text {
                id: open

                anchors.verticalCenter: parent.verticalCenter
                text: Glyphs.externalLink
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 20
                color: root.tint
            }
        }
    }
}
