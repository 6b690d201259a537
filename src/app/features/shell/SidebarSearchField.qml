import QtQuick
import Zivazivu.Theme
import Zivazivu.L10n
import Zivazivu.Features.Shell

// The search of the sidebar: every change filters the menu.
Rectangle {
    id: root

    property alias text: input.text

    implicitHeight: 30
    radius: 8
    color: MTokens.at(MTokens.surface, MTokens.dark ? 0.25 : 0.55)
    border.width: 0.5
    border.color: MTokens.at(KitPalette.shadowInk, MTokens.dark ? 0.3 : 0.1)

    Text {
        id: icon

        anchors.left: parent.left
        anchors.leftMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        text: ShellGlyphs.search
        textFormat: Text.PlainText
        color: MTokens.textTertiary
        font.family: "lucide"
        font.pixelSize: 14
    }

    TextInput {
        id: input

        objectName: "sidebarSearch"
        anchors.left: icon.right
        anchors.leftMargin: 7
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        color: MTokens.textPrimary
        selectByMouse: true
        font.family: "Inter"
        font.pixelSize: 13

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text === ""
            text: L10n.t.asCauta
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font: input.font
        }
    }
}
