pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The week's count, the most frequent symptom, the month's mean intensity
// and the last note; one loading block while the history loads, and no
// figures when it did not load.
Item {
    id: root

    // SymptomsPageState.stats; empty while loading.
    required property var stats

    readonly property bool failed: root.stats.failed === true
    readonly property bool ready: root.stats.weekCount !== undefined

    implicitHeight: root.ready ? card.implicitHeight : root.failed ? failure.implicitHeight : 260

    KitLoadingBlock {
        anchors.fill: parent
        visible: !root.ready && !root.failed
        borderRadius: 20
    }

    MCard {
        id: failure

        visible: root.failed
        width: root.width
        padding: 20

        KitFailedState {
            width: parent.width
            dense: true
            message: L10n.t.recLoadError
            actionable: false
        }
    }

    MCard {
        id: card

        visible: root.ready
        width: root.width
        padding: 20

        Column {
            width: parent.width
            spacing: 14

            Column {
                width: parent.width
                spacing: 2

                Text {
                    text: L10n.t.spUltimele7Zile
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.small
                }

                Row {
                    spacing: 8

                    Text {
                        objectName: "weekCount"
                        text: String(root.stats.weekCount ?? 0)
                        textFormat: Text.PlainText
                        color: MTokens.textPrimary
                        font: MText.adjust(MText.body, 44, 800)
                    }

                    Text {
                        anchors.baseline: parent.children[0].baseline
                        text: root.stats.weekUnit ?? ""
                        textFormat: Text.PlainText
                        color: MTokens.textSecondary
                        font: MText.adjust(MText.body, 14, 400)
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: MTokens.hairline
            }

            Repeater {
                model: [
                    { icon: Glyphs.rotateCcw, color: SeverityPalette.none, caption: L10n.t.spCelMaiFrecvent, value: root.stats.top ?? "" },
                    { icon: Glyphs.slidersHorizontal, color: root.stats.averageColor ?? SeverityPalette.none, caption: L10n.t.spIntensitateMedie30DeZile, value: root.stats.average ?? "" },
                    { icon: Glyphs.clock, color: SeverityPalette.recent, caption: L10n.t.spUltimulNotat, value: root.stats.last ?? "" }
                ]

                Row {
                    id: line

                    required property var modelData

                    width: parent.width
                    spacing: 12

                    Rectangle {
                        width: 36
                        height: 36
                        radius: 12
                        color: MTokens.at(line.modelData.color, 0.13)

                        Text {
                            anchors.centerIn: parent
                            text: line.modelData.icon
                            textFormat: Text.PlainText
                            color: line.modelData.color
                            font.family: Glyphs.family
                            font.pixelSize: 18
                        }
                    }

                    Column {
                        width: parent.width - 48

                        Text {
                            text: line.modelData.caption
                            textFormat: Text.PlainText
                            color: MTokens.textTertiary
                            font: MText.adjust(MText.body, 12, 400)
                        }

                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: line.modelData.value
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.body, 15, 600)
                        }
                    }
                }
            }
        }
    }
}
