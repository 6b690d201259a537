import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The link status: the provider, connected or not, and the last sync.
MCard {
    id: root

    // The view of device_status_view.h.
    property var status: ({})
    readonly property bool connected: root.status.connected ?? false
    readonly property color tone: root.connected ? root.status.connectedColor : MTokens.textTertiary

    implicitHeight: Math.max(badge.height, texts.implicitHeight) + 32

    Rectangle {
        id: badge

        width: 40
        height: 40
        radius: 12.8
        color: MTokens.at(root.tone, 0.13)

        // Material Icons, which has a crossed-out watch.
        Text {
            anchors.centerIn: parent
            text: root.connected ? "\ue334" : "\ueae3"
            textFormat: Text.PlainText
            color: root.tone
            font.family: "Material Icons"
            font.pixelSize: 22
        }
    }

    Column {
        id: texts

        x: badge.width + 12
        width: parent.width - x
        spacing: 4

        Row {
            spacing: 8

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, texts.width - tag.width - 8)
                text: root.status.provider ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 15, 600)
            }

            Tag {
                id: tag

                anchors.verticalCenter: parent.verticalCenter
                text: root.connected ? L10n.t.hdConnected : L10n.t.hdNotConnected
                color: root.tone
            }
        }

        Text {
            width: parent.width
            text: root.status.line ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.caption
        }
    }
}
