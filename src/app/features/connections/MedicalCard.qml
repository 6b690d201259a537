pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Connections
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The emergency card drawn like a red plastic card: who, the blood badge,
// the fields its switches allow, and the QR code of its link.
Rectangle {
    id: root

    required property EmergencyCardScreenState screen
    readonly property var card: root.screen.card

    signal bloodRequested
    signal fieldChosen(string action)

    implicitHeight: body.implicitHeight + 40
    radius: 22
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop {
            position: 0
            color: KitPalette.emergency
        }

        GradientStop {
            position: 1
            color: KitPalette.emergencyDeep
        }
    }

    ColumnLayout {
        id: body

        x: 20
        y: 20
        width: root.width - 40
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Rectangle {
                width: 22
                height: 22
                radius: 5
                color: KitPalette.onBrand

                Text {
                    anchors.centerIn: parent
                    text: "+"
                    textFormat: Text.PlainText
                    color: KitPalette.emergency
                    font: MText.adjust(MText.body, 18, 800)
                }
            }

            Text {
                Layout.fillWidth: true
                text: L10n.t.ecHeader
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: KitPalette.onBrand
                font: MText.adjust(MText.small, 12, 700)
            }

            Text {
                text: "Zivazivu"
                textFormat: Text.PlainText
                color: MTokens.at(KitPalette.onBrand, 0.7)
                font: MText.adjust(MText.small, 12, 600)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    text: root.card.name ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: KitPalette.onBrand
                    font: MText.adjust(MText.body, 24, 800)
                }

                Text {
                    visible: (root.card.age ?? "") !== ""
                    text: root.card.age ?? ""
                    textFormat: Text.PlainText
                    color: MTokens.at(KitPalette.onBrand, 0.8)
                    font: MText.body
                }
            }

            AbstractButton {
                id: badge

                objectName: "ec-blood"
                implicitWidth: 84
                implicitHeight: 84
                Accessible.name: root.card.bloodShown ? root.card.bloodLabel : L10n.t.ecAddBlood
                onClicked: root.bloodRequested()
                Keys.onReturnPressed: badge.clicked()
                Keys.onEnterPressed: badge.clicked()

                background: Rectangle {
                    radius: width / 2
                    color: KitPalette.onBrand
                    border.width: badge.visualFocus ? 3 : 0
                    border.color: MTokens.accent
                }

                contentItem: Column {
                    topPadding: 14
                    spacing: 2

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.card.bloodShown ? root.card.bloodLabel : Glyphs.droplet
                        textFormat: Text.PlainText
                        color: KitPalette.emergency
                        font.family: root.card.bloodShown ? MText.body.family : Glyphs.family
                        font.pixelSize: root.card.bloodShown ? 24 : 22
                        font.weight: Font.ExtraBold
                    }

                    // Two short lines: "Grupa sanguină" on one is wider
                    // than the round badge.
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: badge.width - 16
                        horizontalAlignment: Text.AlignHCenter
                        text: root.card.bloodShown ? L10n.t.hdBloodType : L10n.t.ecAddBlood
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        lineHeight: 0.9
                        color: KitPalette.emergency
                        font: MText.adjust(MText.small, 10, 600)
                    }
                }
            }
        }

        Repeater {
            model: root.card.fields ?? []

            CardField {
                required property var modelData

                field: modelData
                onChosen: action => root.fieldChosen(action)
            }
        }

        Rectangle {
            id: panel

            readonly property real side: root.screen.cardQrSide(panel.width)

            Layout.fillWidth: true
            visible: (root.card.link ?? "") !== ""
            implicitHeight: qrColumn.implicitHeight + 32
            radius: 16
            color: MTokens.at(KitPalette.onBrand, 0.16)

            Column {
                id: qrColumn

                y: 16
                width: parent.width
                spacing: 10

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: panel.side + 16
                    height: panel.side + 16
                    radius: 12
                    color: KitPalette.onBrand

                    QrView {
                        objectName: "emergency-card-qr"
                        anchors.centerIn: parent
                        size: panel.side
                        text: root.card.link ?? ""
                        color: KitPalette.qrInk
                        backgroundColor: KitPalette.onBrand
                    }
                }

                Text {
                    width: parent.width - 24
                    x: 12
                    horizontalAlignment: Text.AlignHCenter
                    text: root.card.caption ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: KitPalette.onBrand
                    font: MText.small
                }
            }
        }
    }
}
