import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme

// The row that opens the assistant and recalls the last conversation.
ItemDelegate {
    id: root

    property string lastTitle: ""

    signal open

    implicitHeight: 72
    padding: 16
    Accessible.name: L10n.t.ahcAsistentulZivazivu
    onClicked: root.open()
    Keys.onReturnPressed: root.open()

    background: Rectangle {
        radius: 20
        color: MTokens.surface
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? MTokens.accent : MTokens.hairline
    }

    contentItem: Row {
        spacing: 12

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            horizontalAlignment: Text.AlignHCenter
            text: Glyphs.messageCircle
            font.family: Glyphs.family
            font.pixelSize: 26
            color: MTokens.accent
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.availableWidth - 80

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
