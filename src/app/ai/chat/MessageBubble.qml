pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.Features.Shell
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One message: the person's on the end side, the assistant's on the start
// side, each on glass, with its files, text, sources and, under an answer,
// the cards of what the assistant proposes. A card stays the same card, with
// what was typed into it and its decision in flight, while the message is
// updated around it.
Item {
    id: root

    required property var view
    // The widest the bubble may be (the window's share, clamped).
    required property real maxWidth
    property Item backdrop: null
    property real backdropShift: 0
    // The backdrop's shared blurred picture (FrostedBackdrop), when it stands still.
    property Item frost: null

    readonly property bool user: root.view.isUser

    implicitHeight: column.implicitHeight

    component MessageText: TextEdit {
        Layout.fillWidth: true
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        color: AiPalette.text
        selectionColor: AiPalette.accent
        font.pixelSize: 16
        activeFocusOnPress: false
    }

    StreamedText {
        id: streamed

        text: root.view.text
        streaming: root.view.streaming
        live: live.textDocument
        liveWidth: live.width
    }

    KeyedListModel {
        id: symptomCards

        views: root.view.symptomCards
    }

    KeyedListModel {
        id: memoryCards

        views: root.view.memoryCards
    }

    KeyedListModel {
        id: otherCards

        views: root.view.otherCards
    }

    ColumnLayout {
        id: column

        width: Math.min(root.maxWidth, root.width)
        anchors.right: root.user ? parent.right : undefined
        anchors.left: root.user ? undefined : parent.left
        spacing: 0

        GlassCard {
            Layout.alignment: root.user ? Qt.AlignRight : Qt.AlignLeft
            Layout.maximumWidth: column.width
            Layout.preferredWidth: Math.min(column.width, implicitWidth)
            radius: 22
            padding: 14
            backdrop: root.backdrop
            backdropShift: root.backdropShift
            frost: root.frost
            tint: root.user ? AiPalette.accent : AiPalette.white
            tintOpacity: root.user ? 0.3 : 0.13

            ColumnLayout {
                anchors.fill: parent
                spacing: 6

                RowLayout {
                    spacing: 6

                    Text {
                        visible: !root.user
                        text: Glyphs.sparkles
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 13
                        color: AiPalette.primary
                    }

                    Text {
                        text: root.view.author
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: 600
                        color: AiPalette.secondary
                    }

                    Text {
                        text: root.view.time
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: AiPalette.dim
                    }

                    Text {
                        visible: root.view.interrupted
                        text: L10n.t.acsRaspunsIntrerupt
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: AiPalette.error
                    }
                }

                Flow {
                    Layout.fillWidth: true
                    visible: root.view.media.length > 0
                    spacing: 6

                    Repeater {
                        model: root.view.media

                        delegate: Rectangle {
                            id: chip

                            required property var modelData

                            width: chipRow.implicitWidth + 16
                            height: chipRow.implicitHeight + 8
                            radius: 8
                            color: MTokens.at(AiPalette.white, 0.14)

                            Row {
                                id: chipRow

                                anchors.centerIn: parent
                                spacing: 4

                                Text {
                                    text: chip.modelData.isImage ? ShellGlyphs.image : Glyphs.fileText
                                    textFormat: Text.PlainText
                                    font.family: Glyphs.family
                                    font.pixelSize: 13
                                    color: AiPalette.text
                                }

                                Text {
                                    text: chip.modelData.label
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    color: AiPalette.text
                                }
                            }
                        }
                    }
                }

                // While the answer streams, its settled lines above the live
                // rest, which alone is laid out again as the text grows.
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.maximumWidth: column.width - 28
                    visible: root.view.text !== "" || !root.view.streaming
                    spacing: 0

                    Repeater {
                        model: streamed

                        delegate: MessageText {
                            required property string block

                            text: block
                        }
                    }

                    MessageText {
                        id: live

                        text: streamed.rest
                        onLineCountChanged: streamed.laidOut()
                        onWidthChanged: streamed.laidOut()
                    }
                }

                ThinkingIndicator {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 180
                    visible: root.view.text === "" && root.view.streaming
                    label: L10n.t.acsMaGandesc
                }

                CitationChips {
                    Layout.fillWidth: true
                    citations: root.view.citations
                }
            }
        }

        Repeater {
            model: symptomCards

            delegate: SymptomUpdateCard {
                id: symptomCard

                required property var view

                objectName: "proposal-" + symptomCard.view.id
                Layout.topMargin: 8
                Layout.fillWidth: true
                proposal: symptomCard.view
                backdrop: root.backdrop
            }
        }

        Repeater {
            model: memoryCards

            delegate: MemoryProposalCard {
                id: memoryCard

                required property var view

                objectName: "proposal-" + memoryCard.view.id
                Layout.topMargin: 8
                Layout.fillWidth: true
                proposal: memoryCard.view
                backdrop: root.backdrop
            }
        }

        ColumnLayout {
            Layout.topMargin: 8
            Layout.fillWidth: true
            visible: otherCards.count > 0
            spacing: 6

            Repeater {
                model: otherCards

                delegate: ProposalCard {
                    id: otherCard

                    required property var view

                    objectName: "proposal-" + otherCard.view.id
                    Layout.fillWidth: true
                    proposal: otherCard.view
                }
            }
        }
    }
}
