pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme
import Zivazivu.Features.HomeLayout.Ai

// The question of the day: its context and one button per option, then
// the sentence that says what was noted.
AiFrame {
    id: root

    required property AiQuestionCardState card

    title: root.card.title
    picture: "ai_question"

    Item {
        width: parent.width
        height: root.card.answered ? answeredRow.height : asking.height
        clip: true

        Behavior on height {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }

        Column {
            id: asking

            width: parent.width
            spacing: 10
            opacity: root.card.answered ? 0 : 1
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                }
            }

            Text {
                width: parent.width
                text: root.card.context
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: MTokens.at(AiCardPalette.white, 0.8)
                font: MText.adjust(MText.body, 13, Font.Normal)
            }

            Row {
                id: options

                width: parent.width
                spacing: 6

                Repeater {
                    model: root.card.options

                    AiOptionButton {
                        id: option

                        required property var modelData

                        width: (options.width - 6 * (root.card.options.length - 1)) / Math.max(1, root.card.options.length)
                        label: option.modelData.label
                        interactive: !root.card.busy && !root.card.answered
                        onTapped: root.card.answer(option.modelData.code)
                    }
                }
            }
        }

        Item {
            id: answeredRow

            width: parent.width
            height: Math.max(check.implicitHeight, sentence.implicitHeight)
            opacity: root.card.answered ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                }
            }

            Text {
                id: check

                anchors.left: parent.left
                text: Glyphs.circleCheck
                textFormat: Text.PlainText
                color: AiCardPalette.mint
                font.family: Glyphs.family
                font.pixelSize: 18
            }

            Text {
                id: sentence

                anchors.left: check.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                text: root.card.answeredText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: AiCardPalette.white
                font: MText.adjust(MText.body, 13, Font.Normal)
            }
        }
    }
}
