pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Connections
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The doctor share links still active, each with its withdrawal; takes no
// space while there are none.
Item {
    id: root

    property var withdrawing: null

    implicitWidth: 320
    implicitHeight: links.shown ? card.implicitHeight + 12 : 0
    visible: links.shown

    Component.onCompleted: links.load()

    ShareLinksCardState {
        id: links
    }

    AppDialog {
        id: confirm

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(468, (confirm.parent ? confirm.parent.width : 516) - 48)
        modal: true
        title: L10n.t.slcRetragiAccesul
        onAccepted: links.revoke(root.withdrawing.id)

        Label {
            width: Math.min(420, (confirm.parent ? confirm.parent.width : 516) - 96)
            text: root.withdrawing ? root.withdrawing.confirmText : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }

        footer: DialogButtonBox {
            AppButton {
                objectName: "slc-cancel"
                flat: true
                text: L10n.t.cancel
                onClicked: confirm.reject()
            }

            AppButton {
                objectName: "slc-confirm"
                text: L10n.t.slcRetrage
                highlighted: true
                danger: true
                onClicked: confirm.accept()
            }
        }
    }

    MCard {
        id: card

        objectName: "share-links-card"
        y: 12
        width: root.width

        ColumnLayout {
            width: parent.width
            spacing: 8

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: L10n.t.slcLinkuriDateUnuiMedic
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 16, 700)
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: L10n.t.slcSumarulTauIpsCititDin
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.small
            }

            Repeater {
                model: links.links

                RowLayout {
                    id: row

                    required property var modelData

                    objectName: "cx-share-" + row.modelData.id
                    Layout.fillWidth: true
                    spacing: 12

                    Text {
                        text: Glyphs.link
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 18
                        color: MTokens.accent
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.body, 0, 600)
                        }

                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: row.modelData.subtitle
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textSecondary
                            font: MText.small
                        }
                    }

                    AppButton {
                        flat: true
                        danger: true
                        text: L10n.t.slcRetrage
                        onClicked: {
                            root.withdrawing = row.modelData;
                            confirm.open();
                        }
                    }
                }
            }
        }
    }
}
