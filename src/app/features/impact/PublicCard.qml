pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Impact
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The public money report of the current month and the way to the full
// ledger on the web site.
MCard {
    id: root

    // See ImpactPageState.publicMonth.
    required property var month

    signal ledgerRequested

    Column {
        width: parent.width
        spacing: 10

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.month.title ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 17, 700)
        }

        // Where the figures come from, then how many use the app: two
        // sentences of their own.
        Column {
            width: parent.width
            spacing: 2

            Repeater {
                model: [root.month.line ?? "", root.month.users ?? ""]

                Text {
                    id: sentence

                    required property string modelData

                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    visible: sentence.modelData !== ""
                    text: sentence.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.small
                }
            }
        }

        Grid {
            width: parent.width
            columns: 2
            spacing: 8

            Repeater {
                model: root.month.tiles ?? []

                Rectangle {
                    id: tile

                    required property var modelData

                    width: (parent.width - 8) / 2
                    height: 62
                    radius: 14
                    color: MTokens.surfaceMuted

                    Column {
                        x: 12
                        width: parent.width - 24
                        anchors.verticalCenter: parent.verticalCenter

                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: tile.modelData.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textTertiary
                            font: MText.small
                        }

                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: tile.modelData.value
                            textFormat: Text.PlainText
                            fontSizeMode: Text.HorizontalFit
                            color: tile.modelData.green ? ImpactPalette.charity : MTokens.textPrimary
                            font: MText.adjust(MText.body, 17, 700)
                        }
                    }
                }
            }
        }

        Text {
            visible: (root.month.orgs ?? []).length > 0
            text: root.month.orgsTitle ?? ""
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 14, 600)
        }

        Repeater {
            model: root.month.orgs ?? []

            OrgRow {
                required property var modelData

                width: parent.width
                org: modelData
            }
        }

        AppButton {
            flat: true
            text: L10n.t.ipRegistrulCompletCosturileSiFacturile + " ↗"
            onClicked: root.ledgerRequested()
        }
    }
}
