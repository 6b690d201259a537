pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Impact
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The user's split of every payment and the payments themselves.
Column {
    id: root

    // See ImpactPageState.split and .payments.
    required property var split
    required property var payments

    spacing: 14

    EntranceFade {
        width: root.width
        height: splitCard.height
        delay: 80

        MCard {
            id: splitCard

            width: root.width

            Column {
                width: parent.width
                spacing: 10

                Text {
                    text: L10n.t.ipBaniiTaiImpartiti
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 17, 700)
                }

                Text {
                    width: parent.width
                    text: root.split.text ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.small
                }

                RowLayout {
                    width: parent.width
                    height: 12
                    spacing: 0

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredWidth: root.split.share ?? 1
                        Layout.fillHeight: true
                        radius: 6
                        color: ImpactPalette.charity
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredWidth: root.split.rest ?? 1
                        Layout.fillHeight: true
                        radius: 6
                        color: MTokens.hairline
                    }
                }

                Flow {
                    width: parent.width
                    spacing: 14

                    Text {
                        text: "●" + (root.split.charity ?? "")
                        textFormat: Text.PlainText
                        color: ImpactPalette.charity
                        font: MText.small
                    }

                    Text {
                        text: "●" + (root.split.operations ?? "")
                        textFormat: Text.PlainText
                        color: MTokens.textTertiary
                        font: MText.small
                    }
                }

                Repeater {
                    model: root.split.orgs ?? []

                    OrgRow {
                        required property var modelData

                        width: parent.width
                        org: modelData
                    }
                }

                Text {
                    width: parent.width
                    visible: (root.split.orgs ?? []).length === 0
                    text: root.split.orgsText ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textTertiary
                    font: MText.small
                }
            }
        }
    }

    EntranceFade {
        width: root.width
        height: paymentsCard.height
        delay: 160

        MCard {
            id: paymentsCard

            width: root.width

            Column {
                width: parent.width
                spacing: 10

                Text {
                    text: L10n.t.ipPlatileTale
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 17, 700)
                }

                Text {
                    width: parent.width
                    text: L10n.t.ipFiecarePlataCuParteaEi
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.small
                }

                Repeater {
                    model: root.payments

                    Rectangle {
                        id: payment

                        required property var modelData

                        width: parent.width
                        height: lines.implicitHeight + 20
                        radius: 14
                        color: MTokens.surfaceMuted

                        Text {
                            id: icon

                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: payment.modelData.donation ? Glyphs.heart : Glyphs.circleCheck
                            textFormat: Text.PlainText
                            color: ImpactPalette.charity
                            font.family: Glyphs.family
                            font.pixelSize: 18
                        }

                        Column {
                            id: lines

                            anchors.left: icon.right
                            anchors.leftMargin: 10
                            anchors.right: amount.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter

                            Text {
                                width: parent.width
                                text: payment.modelData.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: MTokens.textPrimary
                                font: MText.adjust(MText.body, 14, 600)
                            }

                            Text {
                                width: parent.width
                                text: payment.modelData.line
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                color: MTokens.textTertiary
                                font: MText.small
                            }
                        }

                        Text {
                            id: amount

                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: payment.modelData.amount
                            textFormat: Text.PlainText
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.body, 14, 700)
                        }
                    }
                }

                Text {
                    width: parent.width
                    visible: root.payments.length === 0
                    text: L10n.t.ipNicioPlataIncaAbonamentulBasic
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textTertiary
                    font: MText.small
                }
            }
        }
    }
}
