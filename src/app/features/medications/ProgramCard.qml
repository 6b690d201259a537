pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.Theme
import Zivazivu.Widgets

// A scheduled medication with one chip per dose of the day; its header opens
// the medication.
MCard {
    id: root

    // See programView.
    required property var med
    required property MedicationsScreenState screen

    signal open

    radius: 22

    Column {
        id: column

        width: parent.width
        spacing: 12

        TapButton {
            id: header

            width: parent.width
            height: headerRow.implicitHeight
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: root.med.name
            onClicked: root.open()

            FocusRing {
                control: header
                controlRadius: 12
            }

            Row {
                id: headerRow

                width: parent.width
                spacing: 12

                MedBox {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 72
                    name: root.med.shortName
                    strength: root.med.strength
                    boxPalette: root.med.palette
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 72 - 12 - 30

                    Text {
                        width: parent.width
                        text: root.med.name
                        textFormat: Text.PlainText
                        color: MTokens.textPrimary
                        font: MText.adjust(MText.body, 15, 700)
                        elide: Text.ElideRight
                    }

                    Text {
                        width: parent.width
                        text: root.med.doseText + " · " + root.med.frequencyText
                        textFormat: Text.PlainText
                        color: MTokens.textSecondary
                        font: MText.small
                        elide: Text.ElideRight
                    }
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Glyphs.chevronRight
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font.family: Glyphs.family
                    font.pixelSize: 18
                }
            }
        }

        Flow {
            width: parent.width
            spacing: 8

            Repeater {
                model: root.med.doses

                DoseChip {
                    id: chip

                    required property var modelData

                    objectName: chip.modelData.key
                    label: chip.modelData.label
                    taken: chip.modelData.taken
                    active: root.screen.dosesOpen
                    Component.onCompleted: {
                        if (root.screen.focusedDose === chip.objectName)
                            chip.forceActiveFocus(Qt.TabFocusReason);
                    }
                    onClicked: {
                        root.screen.focusedDose = chip.visualFocus ? chip.objectName : "";
                        root.screen.toggleDose(root.med.id, chip.modelData.number);
                    }
                }
            }
        }
    }
}
