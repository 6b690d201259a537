pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Pregnancy
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The guide's week: the baby's size and what happens to it.
MCard {
    id: root

    // See babyWeekView.
    property var view: ({})
    property var colors: []
    property color accent: MTokens.accent

    Column {
        width: parent.width
        spacing: 14

        Row {
            spacing: 12

            KitIconTile {
                icon: PregnancyLook.baby
                color: root.accent
                size: 40
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    text: L10n.t.pgBabyTitle
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 14, 600)
                }

                Text {
                    text: root.view.weekLine ?? ""
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.caption, 12, 400)
                }
            }
        }

        Row {
            width: parent.width
            spacing: 14

            SizeBlob {
                id: blob

                diameter: root.view.blob ?? 16
                colors: root.colors
            }

            Column {
                width: parent.width - blob.width - 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Text {
                    width: parent.width
                    text: root.view.sizeLine ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 17, 600)
                }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: root.view.pills ?? []

                        InfoPill {
                            required property var modelData

                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }
            }
        }

        Text {
            width: parent.width
            text: root.view.baby ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            lineHeight: 1.45
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 14.5, 400)
        }
    }
}
