pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.HomeLayout.Ai
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The week in numbers and the question of the day, answered with a tap.
AiFrame {
    id: root

    // homeEntryView of the "week" entry.
    required property var view
    property AiQuestionCardState question: null

    title: L10n.t.h2YourWeek
    picture: "ai_learned"
    compact: true

    Column {
        width: parent.width
        spacing: 10

        Flickable {
            id: strip

            readonly property real cell: Math.max(78, width / Math.max(root.view.cells.length, 1))

            width: parent.width
            height: root.view.cells.length > 0 ? 96 : 0
            contentWidth: cells.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Row {
                id: cells

                spacing: strip.cell > 78 ? 0 : 4

                Repeater {
                    model: root.view.cells

                    Column {
                        id: cell

                        required property var modelData

                        width: strip.cell
                        spacing: 4
                        Accessible.role: Accessible.StaticText
                        Accessible.name: cell.modelData.value + " " + cell.modelData.label

                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 58
                            height: 58

                            Rectangle {
                                anchors.fill: parent
                                radius: 29
                                color: MTokens.at(HomePalette.ink, cell.modelData.zero ? 0.06 : 0.14)
                            }

                            KitPicture {
                                anchors.centerIn: parent
                                name: cell.modelData.image
                                size: 36
                                opacity: cell.modelData.zero ? 0.4 : 1
                            }

                            Rectangle {
                                anchors.right: parent.right
                                anchors.top: parent.top
                                width: Math.max(22, value.implicitWidth + 10)
                                height: 22
                                radius: 11
                                color: cell.modelData.zero ? HomePalette.badgeOff : HomePalette.badgeOn

                                Text {
                                    id: value

                                    anchors.centerIn: parent
                                    text: cell.modelData.value
                                    textFormat: Text.PlainText
                                    font: MText.adjust(MText.small, 11, 700)
                                    color: HomePalette.ink
                                }
                            }
                        }

                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: cell.modelData.label
                            textFormat: Text.PlainText
                            maximumLineCount: 2
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                            font: MText.adjust(MText.small, 11, 500)
                            color: MTokens.at(HomePalette.ink, 0.85)
                        }
                    }
                }
            }
        }

        // What the assistant learned: this week's count in mint, else the
        // whole in lavender, before the fact it shows.
        Rectangle {
            objectName: "weekLearned"
            visible: root.view.learned !== undefined
            width: parent.width
            height: learned.implicitHeight + 20
            radius: 14
            color: MTokens.at(HomePalette.ink, 0.08)

            // One text: the headline, the new mark and the fact.
            SpanText {
                id: learned

                objectName: "weekLearnedLine"
                x: 12
                y: 10
                width: parent.width - 24
                maximumLineCount: 2
                rightToLeft: learned.LayoutMirroring.enabled
                Accessible.role: Accessible.StaticText
                Accessible.name: learned.text
                spans: root.view.learned === undefined ? [] : [{
                        text: root.view.learned.headline + "  ",
                        color: root.view.learned.mint ? AiCardPalette.mint : AiCardPalette.violet,
                        font: MText.adjust(MText.small, 13, 700)
                    }, {
                        text: root.view.learned.isNew ? L10n.t.aiNew + " " : "",
                        color: AiCardPalette.cyan,
                        font: MText.adjust(MText.small, 10, 800)
                    }, {
                        text: root.view.learned.fact,
                        color: HomePalette.ink,
                        font: MText.adjust(MText.small, 13, 400)
                    }]
            }
        }

        Rectangle {
            visible: root.question !== null
            width: parent.width
            height: ask.implicitHeight + 24
            radius: 16
            color: MTokens.at(HomePalette.ink, 0.08)

            Column {
                id: ask

                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8

                SpanText {
                    id: asked

                    objectName: "weekQuestionLine"
                    width: parent.width
                    rightToLeft: asked.LayoutMirroring.enabled
                    Accessible.role: Accessible.StaticText
                    Accessible.name: asked.text
                    spans: [{
                            text: L10n.t.h2AskToday + "  ",
                            color: HomePalette.lavender,
                            font: MText.adjust(MText.body, 14, 600)
                        }, {
                            text: root.question ? root.question.title : "",
                            color: HomePalette.ink,
                            font: MText.adjust(MText.body, 14, 600)
                        }]
                }

                Flow {
                    width: parent.width
                    spacing: 8
                    visible: root.question !== null && !root.question.answered

                    Repeater {
                        model: root.question ? root.question.options : []

                        Button {
                            id: chip

                            required property var modelData

                            text: chip.modelData.label
                            enabled: root.question !== null && !root.question.busy
                            padding: 8
                            leftPadding: 14
                            rightPadding: 14
                            onClicked: root.question.answer(chip.modelData.code)

                            background: Rectangle {
                                radius: height / 2
                                color: MTokens.at(HomePalette.ink, chip.down ? 0.3 : 0.18)
                                border.width: chip.visualFocus ? 2 : 0
                                border.color: HomePalette.ink
                            }

                            contentItem: Text {
                                text: chip.text
                                textFormat: Text.PlainText
                                font: MText.adjust(MText.small, 13, 600)
                                color: MTokens.at(HomePalette.ink, chip.enabled ? 1 : 0.6)
                            }
                        }
                    }
                }

                Text {
                    width: parent.width
                    visible: root.question !== null && root.question.answered
                    text: root.question ? root.question.answeredText : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: MText.adjust(MText.small, 13, 500)
                    color: HomePalette.lavender
                }
            }
        }
    }
}
