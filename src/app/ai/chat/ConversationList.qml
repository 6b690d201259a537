pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The chat person's conversations: a new one, opening one, and deleting
// one after a question. The rows stay, with the list's place and focus, as
// the chat changes around them.
ColumnLayout {
    id: root

    required property var conversations
    required property string currentId

    signal started
    signal opened(string id)
    signal deleted(string id)

    spacing: 8

    KeyedListModel {
        id: rows

        views: root.conversations
    }

    RowLayout {
        Layout.fillWidth: true

        Text {
            Layout.fillWidth: true
            text: L10n.t.acsConversatii
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.weight: Font.Bold
            color: AiPalette.text
        }

        ToolButton {
            text: "+ " + L10n.t.acsNoua
            font.pixelSize: 14
            palette.buttonText: AiPalette.primary
            onClicked: root.started()
        }
    }

    Text {
        Layout.fillWidth: true
        visible: rows.count === 0
        text: L10n.t.acsNicioConversatieIncaPentruAceasta
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: 14
        color: AiPalette.secondary
    }

    ListView {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: contentHeight
        visible: rows.count > 0
        clip: true
        spacing: 2
        model: rows
        keyNavigationEnabled: true

        delegate: ItemDelegate {
            id: row

            required property var view

            width: ListView.view.width
            highlighted: row.view.id === root.currentId
            onClicked: root.opened(row.view.id)
            Keys.onDeletePressed: confirm.open({ target: row.view.id })

            background: Rectangle {
                radius: 12
                color: row.highlighted ? MTokens.at(AiPalette.white, 0.10) : row.hovered ? MTokens.at(AiPalette.white, 0.05) : "transparent"
            }

            contentItem: RowLayout {
                spacing: 8

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: row.view.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 14
                        font.weight: 600
                        color: AiPalette.text
                    }

                    Text {
                        Layout.fillWidth: true
                        visible: text !== ""
                        horizontalAlignment: Text.AlignLeft
                        text: row.view.lastMessage
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 12
                        color: AiPalette.dim
                    }
                }

                GlassToolButton {
                    glyph: Glyphs.trash
                    tip: L10n.t.delete
                    onClicked: confirm.open({ target: row.view.id })
                }
            }

            FocusRing {
                control: row
                controlRadius: 12
            }
        }
    }

    OnDemandPopup {
        id: confirm

        parentItem: root
        popup: AppDialog {
            id: dialog

            property string target: ""

            parent: Overlay.overlay
            anchors.centerIn: parent
            modal: true
            title: L10n.t.acsStergConversatia
            onAccepted: root.deleted(dialog.target)

            Label {
                text: L10n.t.acsNuSePoateAnula
                textFormat: Text.PlainText
            }

            footer: DialogButtonBox {
                AppButton {
                    flat: true
                    text: L10n.t.commonCancel
                    onClicked: dialog.reject()
                }

                AppButton {
                    danger: true
                    text: L10n.t.delete
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
