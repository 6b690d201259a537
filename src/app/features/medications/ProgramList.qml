pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The schedule tab: the day's progress, a card per scheduled medication and
// the boxes in stock without a schedule.
Column {
    id: root

    required property MedicationsScreenState screen

    signal open(int medicationId)

    spacing: 14

    MCard {
        width: root.width
        radius: 22

        Column {
            id: day

            width: parent.width
            spacing: 8

            Text {
                width: parent.width
                text: root.screen.dayTitle
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 17, 700)
            }

            Text {
                width: parent.width
                text: root.screen.dayState
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.small
            }

            DosesRetry {
                screen: root.screen
            }

            MProgressBar {
                width: parent.width
                visible: !root.screen.intakesFailed
                value: root.screen.progress
                color: root.screen.allTaken ? MedColors.taken : MedColors.pending
            }
        }
    }

    Repeater {
        model: root.screen.scheduled

        ProgramCard {
            id: card

            required property var modelData

            width: root.width
            med: card.modelData
            screen: root.screen
            onOpen: root.open(card.modelData.id)
        }
    }

    EmptyMeds {
        width: root.width
        visible: root.screen.scheduled.length === 0
        message: L10n.t.mpNiciunMedicamentCuSchemaDeschide
    }

    Text {
        visible: root.screen.unscheduled.length > 0
        text: L10n.t.mpInInventarFaraSchema
        textFormat: Text.PlainText
        color: MTokens.textTertiary
        font: MText.adjust(MText.caption, 11, 600)
    }

    MCard {
        width: root.width
        radius: 22
        visible: root.screen.unscheduled.length > 0
        padding: 8

        Column {
            id: stock

            width: parent.width

            Repeater {
                model: root.screen.unscheduled

                TapButton {
                    id: line

                    required property var modelData
                    required property int index

                    width: stock.width
                    height: 62 * 0.78 + 16
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: line.modelData.name
                    onClicked: root.open(line.modelData.id)

                    FocusRing {
                        control: line
                        controlRadius: 12
                    }

                    Rectangle {
                        width: parent.width
                        height: 0.5
                        visible: line.index > 0
                        color: MTokens.hairline
                    }

                    MedBox {
                        id: small

                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        size: 62
                        name: line.modelData.shortName
                        strength: line.modelData.strength
                        boxPalette: line.modelData.palette
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: small.right
                        anchors.leftMargin: 12
                        anchors.right: addSchedule.left
                        anchors.rightMargin: 8
                        text: line.modelData.name
                        textFormat: Text.PlainText
                        color: MTokens.textPrimary
                        font: MText.adjust(MText.body, 14, 600)
                        elide: Text.ElideRight
                    }

                    Text {
                        id: addSchedule

                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: L10n.t.mpAdaugaSchema
                        textFormat: Text.PlainText
                        color: MTokens.accent
                        font: MText.adjust(MText.small, 13, 600)
                    }
                }
            }
        }
    }
}
