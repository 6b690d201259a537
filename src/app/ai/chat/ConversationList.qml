pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The chat person's conversations: a new one, opening one, and deleting
// one after a question.
ColumnLayout {
    id: root

    required property var conversations
    required property string currentId

    signal started
    signal opened(string id)
    signal deleted(string id)

    spacing: 8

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
        visible: root.conversations.length === 0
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
        visible: root.conversations.length > 0
        clip: true
        spacing: 2
        model: root.conversations
        keyNavigationEnabled: true

        delegate: ItemDelegate {
            id: row

            required property var modelData

            width: ListView.view.width
            highlighted: row.modelData.id === root.currentId
            onClicked: root.opened(row.modelData.id)
            Keys.onDeletePressed: confirm.open({ target: row.modelData.id })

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
                        text: row.modelData.title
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
                        text: row.modelData.lastMessage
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
                    onClicked: confirm.open({ target: row.modelData.id })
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
