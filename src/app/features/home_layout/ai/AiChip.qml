import QtQuick
import Zivazivu.Theme
import Zivazivu.Features.HomeLayout.Ai

// The small badge that marks the assistant's work.
Rectangle {
    id: root

    implicitWidth: row.implicitWidth + 14
    implicitHeight: row.implicitHeight + 6
    radius: 20
    color: MTokens.at(AiCardPalette.white, 0.14)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 3

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.sparkles
            textFormat: Text.PlainText
            color: AiCardPalette.cyan
            font.family: Glyphs.family
            font.pixelSize: 12
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "AI"
            textFormat: Text.PlainText
            color: AiCardPalette.white
            font: MText.adjust(MText.caption, 10.5, Font.Bold)
        }
    }
}
