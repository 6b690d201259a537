import QtQuick
import Zivazivu.Theme
import Zivazivu.L10n
import Zivazivu.Features.HomeLayout.Ai

// The links the server made on its own, one at a time, each confirmed or
// rejected; then the sentence that says where they are.
AiFrame {
    id: root

    required property AiLinksCardState card

    title: root.card.title
    trailing: root.card.counter
    picture: "ai_links"

    Item {
        width: parent.width
        height: root.card.done ? doneText.height : linkColumn.height
        clip: true

        Behavior on height {
            NumberAnimation {
                duration: 220
                easing.type: Easing.OutCubic
            }
        }

        Text {
            id: doneText

            visible: root.card.done
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: L10n.t.aiLinksDone
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: MTokens.at(AiCardPalette.white, 0.85)
            font: MText.adjust(MText.body, 13, Font.Normal)
        }

        Column {
            id: linkColumn

            visible: !root.card.done
            width: parent.width
            spacing: 10
            // Each new link slides in from the right.
            property int shownId: root.card.linkId
            onShownIdChanged: slideIn.restart()

            ParallelAnimation {
                id: slideIn

                NumberAnimation {
                    target: linkColumn
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 220
                }
                NumberAnimation {
                    target: linkColumn
                    property: "x"
                    from: 0.05 * linkColumn.width
                    to: 0
                    duration: 220
                    easing.type: Easing.OutCubic
                }
            }

            Rectangle {
                width: parent.width
                height: 54
                radius: 12
                color: MTokens.at(AiCardPalette.white, 0.1)

                Item {
                    id: badges

                    x: 10
                    y: 8
                    width: 46
                    height: 34

                    AiLinkBadge {
                        type: root.card.fromType
                        kind: ""
                    }

                    AiLinkBadge {
                        x: 16
                        y: 4
                        type: "condition"
                        kind: root.card.toKind
                    }
                }

                Column {
                    x: badges.x + badges.width + 10
                    width: parent.width - x - 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: root.card.fromTitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: AiCardPalette.white
                        font: MText.adjust(MText.body, 13, Font.DemiBold)
                    }

                    Row {
                        width: parent.width
                        spacing: 4

                        Text {
                            id: linkIcon

                            text: Glyphs.link
                            textFormat: Text.PlainText
                            color: AiCardPalette.cyan
                            font.family: Glyphs.family
                            font.pixelSize: 12
                        }

                        Text {
                            id: linkedTo

                            text: L10n.t.aiLinkedTo
                            textFormat: Text.PlainText
                            color: MTokens.at(AiCardPalette.white, 0.75)
                            font: MText.adjust(MText.caption, 12, Font.Normal)
                        }

                        Text {
                            width: parent.width - linkIcon.width - linkedTo.width - 8
                            horizontalAlignment: Text.AlignLeft
                            text: root.card.toTitle
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: AiCardPalette.white
                            font: MText.adjust(MText.caption, 12, Font.Bold)
                        }
                    }
                }
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.card.reason
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: MTokens.at(AiCardPalette.white, 0.8)
                font: MText.adjust(MText.caption, 12, Font.Normal)
            }

            Row {
                width: parent.width
                spacing: 6

                AiOptionButton {
                    width: (parent.width - 6) / 2
                    label: L10n.t.aiCorrect
                    primary: true
                    interactive: !root.card.busy
                    onTapped: root.card.decide(true)
                }

                AiOptionButton {
                    width: (parent.width - 6) / 2
                    label: L10n.t.aiNotLinked
                    interactive: !root.card.busy
                    onTapped: root.card.decide(false)
                }
            }
        }
    }
}
