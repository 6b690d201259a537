import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// What the AI read from a document: who issued it and its summary, on a
// card tinted with the document kind's colour.
Rectangle {
    id: root

    property string issuer: ""
    property string summary: ""
    property color tint: MTokens.accent

    implicitHeight: column.implicitHeight + 2 * column.y
    radius: 18
    color: "transparent"
    border.width: 0.8
    border.color: MTokens.at(root.tint, 0.22)

    GradientFill {
        z: -1
        anchors.fill: parent
        radius: root.radius
        colors: [MTokens.at(root.tint, 0.12), MTokens.at(MTokens.accent, 0.05)]
    }

    Column {
        id: column

        x: 14
        y: 14
        width: root.width - 2 * x
        spacing: 0

        Row {
            spacing: 8

            Rectangle {
                width: 24
                height: 24
                radius: 8
                color: MTokens.at(MTokens.accent, 0.14)

                Text {
                    anchors.centerIn: parent
                    text: Glyphs.sparkles
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 14
                    color: MTokens.accent
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.format.upperCased(L10n.t.ddsCititCuAi)
                textFormat: Text.PlainText
                font.family: MText.small.family
                font.pixelSize: 11
                font.weight: Font.Bold
                font.letterSpacing: 0.8
                color: MTokens.textSecondary
            }
        }

        Item {
            width: 1
            height: 10
            visible: root.issuer !== ""
        }

        Row {
            width: parent.width
            spacing: 8
            visible: root.issuer !== ""

            Text {
                text: Glyphs.hospital
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 17
                color: root.tint
            }

            Text {
                width: parent.width - 25
                text: root.issuer
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: MText.adjust(MText.body, 14.5, 700)
                color: MTokens.textPrimary
            }
        }

        Item {
            width: 1
            height: root.issuer !== "" ? 6 : 10
            visible: root.summary !== ""
        }

        Text {
            width: parent.width
            visible: root.summary !== ""
            text: root.summary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.45
            font: MText.adjust(MText.body, 14, 400)
            color: MTokens.textPrimary
        }
    }
}
