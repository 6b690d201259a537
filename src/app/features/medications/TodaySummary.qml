pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The side column's card of today's doses, each scheduled medication with
// its chips.
MCard {
    id: root

    required property MedicationsScreenState screen

    signal openProgram

    objectName: "todaySummary"
    radius: 22

    Column {
        id: column

        width: parent.width
        spacing: 10

        Item {
            width: parent.width
            height: title.implicitHeight

            Text {
                id: title

                anchors.left: parent.left
                text: L10n.t.today
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 17, 700)
            }

            KitButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                variant: KitButtonVariant.Text
                label: L10n.t.mpProgram
                onClicked: root.openProgram()
            }
        }

        MSkeleton {
            width: parent.width
            height: 60
            radius: 12
            visible: !root.screen.loaded && root.screen.error === ""
        }

        // The list's own card offers the retry.
        KitFailedState {
            width: parent.width
            visible: root.screen.error !== ""
            dense: true
            actionable: false
            message: root.screen.error
        }

        Text {
            width: parent.width
            visible: root.screen.loaded && root.screen.error === ""
            text: root.screen.summaryState
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.small
        }

        DosesRetry {
            objectName: "dosesRetry"
            screen: root.screen
        }

        MProgressBar {
            width: parent.width
            visible: root.screen.loaded && root.screen.error === "" && !root.screen.intakesFailed
            value: root.screen.progress
            color: root.screen.allTaken ? MedColors.taken : MedColors.pending
        }

        Repeater {
            model: root.screen.loaded && root.screen.error === "" ? root.screen.scheduled : []

            Column {
                id: entry

                required property var modelData

                width: column.width
                spacing: 6
                topPadding: 4

                Row {
                    spacing: 10

                    MedBox {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 54
                        name: entry.modelData.shortName
                        strength: entry.modelData.strength
                        boxPalette: entry.modelData.palette
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: column.width - 64
                        horizontalAlignment: Text.AlignLeft
                        text: entry.modelData.name
                        textFormat: Text.PlainText
                        color: MTokens.textPrimary
                        font: MText.adjust(MText.body, 14, 600)
                        elide: Text.ElideRight
                    }
                }

                Flow {
                    width: parent.width
                    spacing: 6

                    Repeater {
                        model: entry.modelData.doses

                        DoseChip {
                            id: chip

                            required property var modelData

                            objectName: "today-" + chip.modelData.key
                            label: chip.modelData.shortLabel
                            taken: chip.modelData.taken
                            active: root.screen.dosesOpen
                            Component.onCompleted: {
                                if (root.screen.focusedDose === chip.objectName)
                                    chip.forceActiveFocus(Qt.TabFocusReason);
                            }
                            onClicked: {
                                root.screen.focusedDose = chip.visualFocus ? chip.objectName : "";
                                root.screen.toggleDose(entry.modelData.id, chip.modelData.number);
                            }
                        }
                    }
                }
            }
        }
    }
}
