import QtQuick
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Invites the user to connect a watch or phone; takes no space once one is
// connected. A tap asks to open the devices screen.
Item {
    id: root

    property bool connected: false
    property string title: L10n.t.hdConnectWatchTitle
    property string body: L10n.t.hdConnectWatchBody

    signal openDevices

    visible: !root.connected
    implicitWidth: 480
    implicitHeight: root.connected ? 0 : row.implicitHeight + 28

    MCard {
        anchors.fill: parent
        visible: !root.connected
        padding: 14
        radius: 20
        color: MTokens.at(MTokens.accent, 0.08)
        actionable: true
        onTapped: root.openDevices()

        RowLayout {
            id: row

            width: parent.width
            spacing: 12

            MIconBadge {
                icon: Glyphs.watch
                color: MTokens.accent
                size: 40
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.title
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 0, 700)
                    elide: Text.ElideRight
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.body
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.caption
                    elide: Text.ElideRight
                }
            }

            Text {
                text: Glyphs.chevronRight
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.family: Glyphs.family
                font.pixelSize: 18
                rotation: root.LayoutMirroring.enabled ? 180 : 0
            }
        }
    }
}
