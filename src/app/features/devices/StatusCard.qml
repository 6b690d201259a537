import QtQuick
import QtQuick.Layouts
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

    RowLayout {
        width: parent.width
        spacing: 12

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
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

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.status.provider ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 15, 600)
                }

                Tag {
                    text: root.connected ? L10n.t.hdConnected : L10n.t.hdNotConnected
                    color: root.tone
                }
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.status.line ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.caption
            }
        }
    }
}
