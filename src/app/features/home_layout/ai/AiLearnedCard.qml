import QtQuick
import Zivazivu.Theme
import Zivazivu.L10n
import Zivazivu.Features.HomeLayout.Ai

// What the assistant has learned: this week's ring, the counts and one
// fact, the new one first.
AiFrame {
    id: root

    // Null for a moment when the home's entry it stood for changes, before
    // the card itself goes.
    required property AiLearnedCardState card

    title: L10n.t.aiTitleLearned
    picture: "ai_learned"

    Column {
        width: parent.width
        spacing: 10

        Row {
            width: parent.width
            spacing: 12

            Item {
                width: 46
                height: 46

                AiRing {
                    anchors.fill: parent
                    fraction: root.card?.fraction ?? 0
                }

                Text {
                    anchors.centerIn: parent
                    text: Glyphs.sparkles
                    textFormat: Text.PlainText
                    color: AiCardPalette.cyan
                    font.family: Glyphs.family
                    font.pixelSize: 16
                }
            }

            Column {
                width: parent.width - 46 - 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Text {
                    width: parent.width
                    text: root.card?.firstLine ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: AiCardPalette.white
                    font: MText.adjust(MText.body, 13, Font.DemiBold)
                }

                Text {
                    width: parent.width
                    text: root.card?.secondLine ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: root.card?.secondIsHint ? MTokens.at(AiCardPalette.white, 0.7) : AiCardPalette.mint
                    font: MText.adjust(MText.caption, 12, root.card?.secondIsHint ? Font.Normal : Font.Bold)
                }

                Text {
                    visible: (root.card?.thirdLine ?? "").length > 0
                    width: parent.width
                    text: root.card?.thirdLine ?? ""
                    textFormat: Text.PlainText
                    color: MTokens.at(AiCardPalette.white, 0.7)
                    font: MText.adjust(MText.caption, 12, Font.Normal)
                }
            }
        }

        Rectangle {
            visible: root.card?.hasFact ?? false
            width: parent.width
            height: factRow.height + 16
            radius: 12
            color: MTokens.at(AiCardPalette.white, 0.1)

            Row {
                id: factRow

                x: 10
                y: 8
                width: parent.width - 20
                spacing: 8

                Text {
                    id: factIcon

                    text: {
                        switch (root.card?.factKind) {
                        case "med_effect":
                            return Glyphs.pill;
                        case "symptom_gone":
                            return Glyphs.circleCheck;
                        case "linked":
                            return Glyphs.link;
                        }
                        return Glyphs.barChart;
                    }
                    textFormat: Text.PlainText
                    color: AiCardPalette.cyan
                    font.family: Glyphs.family
                    font.pixelSize: 15
                }

                Text {
                    id: newTag

                    visible: root.card?.factIsNew ?? false
                    anchors.baseline: sentence.baseline
                    text: L10n.t.aiNew
                    textFormat: Text.PlainText
                    color: AiCardPalette.cyan
                    font: MText.adjust(MText.caption, 10.5, Font.Bold)
                }

                Text {
                    id: sentence

                    width: parent.width - factIcon.width - 8 - (newTag.visible ? newTag.width + 8 : 0)
                    text: root.card?.factText ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: AiCardPalette.white
                    font: MText.adjust(MText.caption, 12, Font.Normal)
                }
            }
        }
    }
}
