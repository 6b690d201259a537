pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Immunity
import Zivazivu.L10n
import Zivazivu.Theme

// Stress by day as growing bars over the weekday letters, and the chips of
// what the person noted.
Column {
    id: root

    required property var states

    spacing: 10

    Text {
        width: root.width
        text: L10n.t.imStatesSub
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textTertiary
        font: MText.small
    }

    Row {
        id: chart

        width: root.width
        height: 96 + 18
        spacing: 6
        // A chart reads left to right in every language.
        LayoutMirroring.enabled: false

        Repeater {
            model: root.states.bars

            Column {
                id: day

                required property var modelData
                required property int index

                width: (chart.width - chart.spacing * Math.max(0, root.states.bars.length - 1)) / Math.max(1, root.states.bars.length)
                spacing: 4

                ImGrow {
                    id: grow

                    delay: 60 * day.index
                }

                Item {
                    width: parent.width
                    height: 96

                    Rectangle {
                        id: bar

                        readonly property color tone: day.modelData.color ?? MTokens.surfaceMuted

                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(parent.width, 28)
                        height: day.modelData.height * grow.value
                        radius: 6
                        gradient: Gradient {
                            GradientStop {
                                position: 0
                                color: bar.tone
                            }

                            GradientStop {
                                position: 1
                                color: ImmunityPalette.towardWhite(bar.tone, 0.4)
                            }
                        }
                    }
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: day.modelData.letter
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.small
                }
            }
        }
    }

    Flow {
        visible: root.states.chips.length > 0
        width: root.width
        spacing: 6

        Repeater {
            model: root.states.chips

            PillRow {
                required property var modelData

                labels: [modelData.text]
                textColor: modelData.good ? ImmunityPalette.goodText : ImmunityPalette.warningText
                fillColor: MTokens.at(modelData.good ? ImmunityPalette.good : ImmunityPalette.warning, 0.1)
            }
        }
    }
}
