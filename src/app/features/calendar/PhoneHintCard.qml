import QtQuick
import Zivazivu.Theme

// A card tinted with the accent: a phone icon and a hint that points to the
// phone application.
Rectangle {
    id: root

    required property string text

    implicitHeight: row.implicitHeight + 32
    radius: 20
    color: MTokens.at(MTokens.accent, 0.08)

    Row {
        id: row

        x: 16
        y: 16
        width: root.width - 32
        spacing: 12

        Text {
            textFormat: Text.PlainText
            text: Glyphs.smartphone
            font.family: Glyphs.family
            font.pixelSize: 22
            color: MTokens.accent
        }

        Text {
            width: row.width - 34
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.adjust(MText.small, 12, 400)
        }
    }
}
