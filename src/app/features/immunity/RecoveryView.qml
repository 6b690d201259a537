pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Immunity
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// How long it takes the person to bounce back: the ring of the episode
// under way, or the bars of past recoveries against the 14-day mark.
Column {
    id: root

    required property var symptoms
    readonly property var ring: root.symptoms.ring
    readonly property var bars: root.symptoms.bars

    signal connect

    spacing: 10

    RowLayout {
        visible: root.ring !== undefined && root.ring !== null
        width: root.width
        spacing: 16

        Item {
            implicitWidth: 92
            implicitHeight: 92

            MiniArc {
                anchors.fill: parent
                fraction: root.ring ? root.ring.progress : 0
                color: ImmunityPalette.recovery
                stroke: 10
                trackColor: MTokens.surfaceMuted
            }

            Column {
                anchors.centerIn: parent

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: L10n.t.imDayWord
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.small
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.ring ? root.ring.day : ""
                    textFormat: Text.PlainText
                    color: ImmunityPalette.recovery
                    font.pixelSize: 26
                    font.weight: Font.DemiBold
                }
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 6

            Text {
                width: parent.width
                text: root.ring ? root.ring.title : ""
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font.pixelSize: 15
                font.weight: Font.Medium
            }

            Text {
                visible: text !== ""
                width: parent.width
                text: root.ring ? root.ring.usual : ""
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.small
            }

            Flow {
                width: parent.width
                spacing: 4

                Repeater {
                    model: root.ring ? root.ring.total : 0

                    Rectangle {
                        id: circle

                        required property int index
                        readonly property bool back: circle.index < root.ring.back

                        width: 22
                        height: 22
                        radius: 11
                        color: circle.back ? ImmunityPalette.recovery : MTokens.surfaceMuted

                        Text {
                            anchors.centerIn: parent
                            visible: circle.back
                            text: Glyphs.check
                            textFormat: Text.PlainText
                            color: ImmunityPalette.onColor
                            font.family: Glyphs.family
                            font.pixelSize: 13
                        }
                    }
                }
            }

            Text {
                visible: text !== ""
                width: parent.width
                text: root.ring ? root.ring.backText : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.small
            }
        }
    }

    Column {
        visible: !root.ring
        width: root.width
        spacing: 10

        RowLayout {
            width: parent.width

            Text {
                Layout.fillWidth: true
                text: L10n.t.imRecoveryBars
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.small
            }

            PillRow {
                visible: !!root.bars.pill
                labels: root.bars.pill ? [root.bars.pill.text] : []
                textColor: root.bars.pill ? root.bars.pill.color : "transparent"
                fillColor: root.bars.pill ? MTokens.at(root.bars.pill.color, 0.12) : "transparent"
            }
        }

        PressScale {
            visible: !root.symptoms.watchAvailable
            width: parent.width
            height: noWatch.implicitHeight
            interactive: root.symptoms.primary
            onTapped: root.connect()

            Text {
                id: noWatch

                width: parent.width
                text: root.symptoms.primary ? L10n.t.imRecoveryNoWatch : L10n.t.imVerdictWatchHolder
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: root.symptoms.primary ? ImmunityPalette.link : MTokens.textTertiary
                font: MText.small
            }
        }

        Item {
            id: chart

            readonly property real area: chart.width - 84

            visible: root.symptoms.watchAvailable && root.bars.rows.length > 0
            width: parent.width
            height: rows.implicitHeight
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Column {
                id: rows

                width: parent.width
                spacing: 8

                Repeater {
                    model: root.bars.rows

                    Row {
                        id: bar

                        required property var modelData

                        spacing: 0
                        height: 18

                        Text {
                            width: 44
                            anchors.verticalCenter: parent.verticalCenter
                            text: bar.modelData.month
                            textFormat: Text.PlainText
                            color: MTokens.textSecondary
                            font: MText.small
                        }

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(6, bar.modelData.fraction * chart.area)
                            height: 14
                            radius: 7
                            gradient: Gradient {
                                orientation: Gradient.Horizontal

                                GradientStop {
                                    position: 0
                                    color: ImmunityPalette.goodLight
                                }

                                GradientStop {
                                    position: 1
                                    color: bar.modelData.long ? ImmunityPalette.warning : ImmunityPalette.good
                                }
                            }
                        }

                        Text {
                            leftPadding: 6
                            anchors.verticalCenter: parent.verticalCenter
                            text: bar.modelData.days
                            textFormat: Text.PlainText
                            color: MTokens.textPrimary
                            font: MText.small
                        }
                    }
                }
            }

            Rectangle {
                x: 44 + root.bars.mark * chart.area
                width: 1.5
                height: Math.max(0, chart.height - 8)
                color: MTokens.at(ImmunityPalette.warning, 0.6)
            }
        }

        Text {
            visible: chart.visible
            text: L10n.t.imLine14
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font: MText.small
        }

        Text {
            visible: text !== ""
            width: parent.width
            text: root.bars.usual
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.small
        }

        Rectangle {
            visible: root.bars.seeDoctor
            width: parent.width
            height: doctor.implicitHeight + 20
            radius: 12
            color: MTokens.at(ImmunityPalette.alarm, 0.08)

            RowLayout {
                id: doctor

                x: 10
                y: 10
                width: parent.width - 20
                spacing: 8

                Text {
                    text: "\ue5d6"
                    textFormat: Text.PlainText
                    color: ImmunityPalette.alarm
                    font.family: Glyphs.family
                    font.pixelSize: 16
                }

                Text {
                    Layout.fillWidth: true
                    text: L10n.t.imSeeDoctor
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textPrimary
                    font: MText.small
                }
            }
        }
    }
}
