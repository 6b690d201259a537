pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Immunity
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Today's question: stress 1-5 and whether the person woke up rested; each
// tap is saved at once.
MCard {
    id: root

    required property var today
    readonly property var stressColors: ImmunityPalette.stress
    readonly property var stressWords: [L10n.t.imStress1, L10n.t.imStress2, L10n.t.imStress3, L10n.t.imStress4, L10n.t.imStress5]

    padding: 16
    Component.onCompleted: answers.begin(root.today.stress, root.today.rested)

    ImmunityCheckInState {
        id: answers
    }

    Column {
        width: parent.width
        spacing: 12

        RowLayout {
            width: parent.width
            spacing: 8

            Text {
                text: "\ue17a"
                textFormat: Text.PlainText
                color: ImmunityPalette.link
                font.family: Glyphs.family
                font.pixelSize: 18
            }

            Text {
                Layout.fillWidth: true
                text: L10n.t.imCheckinTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textPrimary
                font.pixelSize: 16
                font.weight: Font.Medium
            }

            Text {
                visible: answers.complete
                text: Glyphs.circleCheck
                textFormat: Text.PlainText
                color: ImmunityPalette.good
                font.family: Glyphs.family
                font.pixelSize: 18
            }
        }

        Text {
            width: parent.width
            text: L10n.t.imCheckinStress
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.body
        }

        Row {
            id: steps

            width: parent.width
            spacing: 6

            Repeater {
                model: 5

                PressScale {
                    id: step

                    required property int index
                    readonly property int value: step.index + 1
                    readonly property bool chosen: answers.stress === step.value

                    objectName: "stressChip" + step.value
                    width: (steps.width - 4 * steps.spacing) / 5
                    height: 56
                    focusRadius: 12
                    Accessible.role: Accessible.Button
                    Accessible.name: step.value + " " + root.stressWords[step.index]
                    onTapped: answers.chooseStress(step.value)

                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        color: step.chosen ? root.stressColors[step.index] : MTokens.surfaceMuted
                        Behavior on color {
                            ColorAnimation {
                                duration: 220
                            }
                        }

                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 8

                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: step.value
                                textFormat: Text.PlainText
                                color: step.chosen ? ImmunityPalette.onColor : root.stressColors[step.index]
                                font.pixelSize: 17
                                font.weight: Font.DemiBold
                            }

                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: root.stressWords[step.index]
                                textFormat: Text.PlainText
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 7
                                color: step.chosen ? ImmunityPalette.onColor : MTokens.textTertiary
                                font.pixelSize: 11
                            }
                        }
                    }
                }
            }
        }

        Text {
            width: parent.width
            text: L10n.t.imCheckinRested
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.body
        }

        Row {
            id: rested

            width: parent.width
            spacing: 8

            Repeater {
                model: [
                    { "answer": 1, "label": L10n.t.imYes, "icon": "\ue178", "tone": ImmunityPalette.good },
                    { "answer": 0, "label": L10n.t.imNo, "icon": "\ue11e", "tone": ImmunityPalette.warning }
                ]

                PressScale {
                    id: choice

                    required property var modelData
                    readonly property bool chosen: answers.rested === choice.modelData.answer

                    objectName: "restedChip" + choice.modelData.answer
                    width: (rested.width - rested.spacing) / 2
                    height: 44
                    focusRadius: 12
                    Accessible.role: Accessible.Button
                    Accessible.name: choice.modelData.label
                    onTapped: answers.chooseRested(choice.modelData.answer === 1)

                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        color: choice.chosen ? choice.modelData.tone : MTokens.surfaceMuted
                        Behavior on color {
                            ColorAnimation {
                                duration: 220
                            }
                        }

                        Row {
                            anchors.centerIn: parent
                            spacing: 8

                            Text {
                                text: choice.modelData.icon
                                textFormat: Text.PlainText
                                color: choice.chosen ? ImmunityPalette.onColor : choice.modelData.tone
                                font.family: Glyphs.family
                                font.pixelSize: 17
                            }

                            Text {
                                text: choice.modelData.label
                                textFormat: Text.PlainText
                                color: choice.chosen ? ImmunityPalette.onColor : MTokens.textPrimary
                                font: MText.body
                            }
                        }
                    }
                }
            }
        }
    }
}
