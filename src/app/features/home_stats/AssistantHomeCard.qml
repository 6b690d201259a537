pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The assistant's bright card of the classic home: the header, three ready
// questions and the most recent conversations. A chip asks its question;
// anywhere else the card opens the chat.
PressScale {
    id: root

    // As assistantHomeCardView gives it.
    required property var view
    property bool large: false
    readonly property int margin: root.large ? 22 : 18

    signal open
    signal ask(string question)

    implicitHeight: card.height
    focusRadius: card.radius
    Accessible.role: Accessible.Button
    Accessible.name: L10n.t.ahcAsistentulZivazivu
    onTapped: root.open()

    Rectangle {
        id: card

        width: root.width
        height: column.implicitHeight + 2 * root.margin
        radius: root.large ? 28 : 24
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: KitPalette.brandBlue }
            GradientStop { position: 1; color: KitPalette.brandViolet }
        }

        Column {
            id: column

            x: root.margin
            y: root.margin
            width: parent.width - 2 * root.margin
            spacing: root.large ? 16 : 12

            Row {
                width: parent.width
                spacing: 12

                Image {
                    id: art

                    anchors.verticalCenter: parent.verticalCenter
                    width: root.large ? 64 : 52
                    height: width
                    rotation: -8
                    source: Qt.resolvedUrl("assets/images/stats/chat.webp")
                    sourceSize.width: 128
                    sourceSize.height: 128
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - art.width - go.width - 24
                    spacing: 2

                    Text {
                        width: parent.width
                        text: L10n.t.ahcAsistentulZivazivu
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: KitPalette.onBrand
                        font: MText.adjust(MText.body, root.large ? 18 : 16, 700)
                    }

                    Text {
                        width: parent.width
                        text: L10n.t.ahcIntreabaOriceDespreDateleTale
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: MTokens.at(KitPalette.onBrand, 0.85)
                        font: MText.adjust(MText.small, root.large ? 13 : 12, 400)
                    }
                }

                // Part of the card's tap: it draws the way in, nothing more.
                Rectangle {
                    id: go

                    anchors.verticalCenter: parent.verticalCenter
                    width: root.large ? 40 : 34
                    height: width
                    radius: width / 2
                    color: KitPalette.onBrand

                    Text {
                        anchors.centerIn: parent
                        text: Glyphs.arrowRight
                        textFormat: Text.PlainText
                        color: KitPalette.brandBlue
                        font.family: Glyphs.family
                        font.pixelSize: root.large ? 18 : 16
                        rotation: root.LayoutMirroring.enabled ? 180 : 0
                    }
                }
            }

            Flickable {
                width: parent.width
                height: chips.height
                contentWidth: chips.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.DragAndOvershootBounds
                clip: true

                Row {
                    id: chips

                    spacing: 8

                    Repeater {
                        model: root.view.suggestions

                        PressScale {
                            id: chip

                            required property string modelData
                            required property int index

                            objectName: "ask-" + chip.index
                            focusRadius: height / 2
                            Accessible.role: Accessible.Button
                            Accessible.name: chip.modelData
                            onTapped: root.ask(chip.modelData)

                            Rectangle {
                                width: chipText.implicitWidth + 28
                                height: root.large ? 34 : 30
                                radius: height / 2
                                color: MTokens.at(KitPalette.onBrand, 0.18)
                                border.width: 1
                                border.color: MTokens.at(KitPalette.onBrand, 0.28)

                                Text {
                                    id: chipText

                                    anchors.centerIn: parent
                                    text: chip.modelData
                                    textFormat: Text.PlainText
                                    color: KitPalette.onBrand
                                    font: MText.adjust(MText.small, root.large ? 13 : 12, 600)
                                }
                            }
                        }
                    }
                }
            }

            Repeater {
                model: root.view.rows

                Row {
                    id: row

                    required property var modelData

                    width: column.width
                    spacing: 10

                    Text {
                        id: bubble

                        text: Glyphs.messageCircle
                        textFormat: Text.PlainText
                        color: MTokens.at(KitPalette.onBrand, 0.85)
                        font.family: Glyphs.family
                        font.pixelSize: 16
                    }

                    Text {
                        width: row.width - bubble.width - when.width - 2 * row.spacing
                        text: row.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: KitPalette.onBrand
                        font: MText.adjust(MText.small, 13, 500)
                    }

                    Text {
                        id: when

                        text: row.modelData.when
                        textFormat: Text.PlainText
                        color: MTokens.at(KitPalette.onBrand, 0.7)
                        font: MText.adjust(MText.small, 12, 400)
                    }
                }
            }
        }
    }
}
