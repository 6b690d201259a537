import QtQuick
import QtQuick.Controls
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
        anchors.right: clear.visible ? clear.left : parent.right
        anchors.rightMargin: clear.visible ? 4 : 8
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        Keys.onEscapePressed: event => {
            event.accepted = input.text !== "";
            input.clear();
        }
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

    AbstractButton {
        id: clear

        objectName: "sidebarSearchClear"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        visible: input.text !== ""
        focusPolicy: Qt.StrongFocus
        Accessible.name: L10n.t.asStergeCautarea
        onClicked: {
            input.clear();
            input.forceActiveFocus();
        }

        contentItem: Text {
            text: ShellGlyphs.close
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: clear.hovered || clear.visualFocus ? MTokens.textPrimary : MTokens.textTertiary
            font.family: "lucide"
            font.pixelSize: 13
        }

        background: Rectangle {
            radius: 6
            color: clear.visualFocus ? MTokens.at(MTokens.accent, 0.15) : "transparent"
        }
    }
}
