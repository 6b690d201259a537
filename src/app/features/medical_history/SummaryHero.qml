pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme

// The record's first section: a dark card with four headline numbers, the
// server's summary (or facts worked out here until it comes), the changes
// of the last 30 days and the server's automatic observations.
Rectangle {
    id: root

    property var snapshot: null

    implicitHeight: column.implicitHeight + 40
    radius: 16
    gradient: LabGradient {}

    Component.onCompleted: hero.start()

    SummaryHeroState {
        id: hero

        snapshot: root.snapshot
    }

    Column {
        id: column

        x: 20
        y: 20
        width: parent.width - 40
        spacing: 14

        Item {
            width: parent.width
            height: label.implicitHeight

            Text {
                id: label

                anchors.left: parent.left
                text: L10n.t.shRezumat
                textFormat: Text.PlainText
                font: MText.adjust(MText.small, 11.5, Font.Bold)
                color: MTokens.at(KitPalette.onBrand, 0.8)
            }

            Text {
                anchors.right: parent.right
                width: Math.min(implicitWidth, parent.width - label.implicitWidth - 12)
                text: hero.loadedText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignRight
                font: MText.adjust(MText.small, 12, Font.Normal)
                color: MTokens.at(KitPalette.onBrand, 0.7)
            }
        }

        Flow {
            width: parent.width
            spacing: 24

            Repeater {
                model: hero.stats

                Column {
                    id: stat

                    required property var modelData

                    Text {
                        text: stat.modelData.value
                        textFormat: Text.PlainText
                        font.family: "Inter"
                        font.pixelSize: 28
                        font.weight: Font.Bold
                        color: KitPalette.onBrand
                    }

                    Text {
                        text: stat.modelData.label
                        textFormat: Text.PlainText
                        font: MText.adjust(MText.small, 12, Font.Normal)
                        color: MTokens.at(KitPalette.onBrand, 0.75)
                    }
                }
            }
        }

        Text {
            width: parent.width
            visible: hero.text !== ""
            text: hero.text
            textFormat: Text.PlainText
            // Explicit, so that it follows the page's direction, not the text's.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            lineHeight: 1.3
            font: MText.adjust(MText.body, 14, Font.Normal)
            color: KitPalette.onBrand
        }

        Flow {
            width: parent.width
            visible: hero.chips.length > 0
            spacing: 8

            Repeater {
                model: hero.chips

                Rectangle {
                    id: chip

                    required property string modelData

                    width: chipText.implicitWidth + 20
                    height: 26
                    radius: 13
                    color: MTokens.at(KitPalette.onBrand, 0.14)

                    Text {
                        id: chipText

                        anchors.centerIn: parent
                        text: chip.modelData
                        textFormat: Text.PlainText
                        font: MText.adjust(MText.small, 12, Font.Medium)
                        color: KitPalette.onBrand
                    }
                }
            }
        }

        Column {
            width: parent.width
            visible: hero.observations.length > 0
            spacing: 4

            Text {
                width: parent.width
                text: L10n.t.shObservatiiAutomate
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font: MText.adjust(MText.small, 11.5, Font.Bold)
                color: MTokens.at(KitPalette.onBrand, 0.8)
            }

            Repeater {
                model: hero.observations

                Text {
                    id: observation

                    required property string modelData

                    width: parent.width
                    text: "· " + observation.modelData
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    font: MText.adjust(MText.body, 13.5, Font.Normal)
                    color: KitPalette.onBrand
                }
            }
        }

        Text {
            width: parent.width
            text: hero.footer
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            font: MText.adjust(MText.small, 11.5, Font.Normal)
            color: MTokens.at(KitPalette.onBrand, 0.6)
        }
    }
}
