pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One outside application's grant on a record: who, what it may do, when it
// last read, and its activity and revoke buttons.
MCard {
    id: root

    // The grant's view of ConnectionsScreenState.records.
    required property var grant

    signal activityRequested
    signal revokeRequested

    ColumnLayout {
        width: parent.width
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            MIconBadge {
                icon: Glyphs.layoutDashboard
                color: MTokens.accent
                size: 40
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: root.grant.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 16, 700)
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    visible: root.grant.organization !== ""
                    text: root.grant.organization
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textSecondary
                    font: MText.small
                }
            }

            StatusChip {
                label: root.grant.statusLabel
                tone: root.grant.status === "active" ? KitPalette.success : root.grant.status === "revoked" ? KitPalette.dangerStrong : MTokens.textSecondary
            }
        }

        Repeater {
            model: root.grant.scopes

            Text {
                required property string modelData

                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: "•  " + modelData
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textPrimary
                font: MText.body
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            RowLine {
                Layout.fillWidth: true
                name: L10n.t.cxGrantedAt
                value: root.grant.grantedAt
                topDivider: true
            }

            RowLine {
                Layout.fillWidth: true
                name: L10n.t.cxExpiresAt
                value: root.grant.expiresAt
                topDivider: true
            }

            RowLine {
                Layout.fillWidth: true
                name: L10n.t.cxLastAccess
                value: root.grant.lastAccess
                topDivider: true
            }

            RowLine {
                Layout.fillWidth: true
                name: L10n.t.cxAccessCount
                value: root.grant.accessCount
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            AppButton {
                objectName: "cx-activity-" + root.grant.id
                text: L10n.t.cxSeeActivity
                glyph: Glyphs.history
                onClicked: root.activityRequested()
            }

            AppButton {
                objectName: "cx-revoke-" + root.grant.id
                Layout.fillWidth: true
                visible: root.grant.revocable
                enabled: !root.grant.revoking
                highlighted: true
                danger: true
                text: root.grant.revoking ? "" : L10n.t.cxRevoke
                glyph: root.grant.revoking ? "" : Glyphs.ban
                onClicked: root.revokeRequested()

                KitBusyIndicator {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    visible: root.grant.revoking
                    running: visible
                    color: KitPalette.onBrand
                }
            }
        }
    }
}
