import QtQuick
import Zivazivu.Features.HomeStats
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The row that opens the assistant and recalls the last conversation.
PressScale {
    id: root

    property string lastTitle: ""

    signal open

    implicitHeight: 72
    focusRadius: 20
    Accessible.role: Accessible.Button
    Accessible.name: L10n.t.ahcAsistentulZivazivu
    onTapped: root.open()

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: MTokens.surface
        border.width: 1
        border.color: MTokens.hairline
    }

    Row {
        x: 16
        width: root.width - 32
        height: root.height
        spacing: 12

        // The chat glyph stands in while the picture cannot be drawn.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40

            StatsPicture {
                id: picture

                name: "chat"
                size: 40
            }

            Text {
                anchors.centerIn: parent
                visible: picture.status !== Image.Ready
                text: Glyphs.messageCircle
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 26
                color: MTokens.accent
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 80

            Text {
                width: parent.width
                text: L10n.t.ahcAsistentulZivazivu
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: MText.adjust(MText.body, 15, 700)
                color: MTokens.textPrimary
            }

            Text {
                width: parent.width
                text: root.lastTitle !== "" ? L10n.t.h2AssistantLast(root.lastTitle) : L10n.t.h2AssistantAsk
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: MText.adjust(MText.small, 12, 400)
                color: MTokens.textSecondary
            }
        }

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.chevronRight
            font.family: Glyphs.family
            font.pixelSize: 16
            color: MTokens.textTertiary
        }
    }
}
