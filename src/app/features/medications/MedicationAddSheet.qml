pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Conditions
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A medicine box typed in by hand, with its live box at the top; `saved`
// tells the screen to reload.
MedSheet {
    id: root

    signal saved

    function openFor(screen: MedicationsScreenState): void {
        form.openFor(screen);
        name.text = "";
        strength.text = "";
        formField.text = "";
        purpose.text = "";
        root.open();
    }

    onOpened: name.forceActiveFocus()
    onClosed: form.close()

    MedicationAddSheetState {
        id: form

        onSaved: {
            root.close();
            root.saved();
        }
    }

    Flickable {
        id: flick

        width: parent.width
        height: parent.height

        implicitHeight: column.implicitHeight
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            width: flick.width
            spacing: 14

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.hdAddManual
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.title, 19, 700)
            }

            MedBox {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 150
                name: form.boxName
                strength: form.strength.trim()
                footnote: form.form.trim()
                boxPalette: form.palette
            }

            Flow {
                width: parent.width
                spacing: 6

                Repeater {
                    model: form.kinds

                    ChoicePill {
                        id: kind

                        required property var modelData

                        text: kind.modelData.label
                        selected: form.kind === kind.modelData.key
                        onClicked: form.chooseKind(kind.modelData.key)
                    }
                }
            }

            KitTextField {
                id: name

                width: parent.width
                placeholderText: L10n.t.masDenumireaDePeCutie
                onTextEdited: form.name = name.text
            }

            FieldMessage {
                objectName: "nameError"
                width: parent.width
                text: form.nameError
            }

            Column {
                width: parent.width
                spacing: 4

                Row {
                    width: parent.width
                    spacing: 8

                    KitTextField {
                        id: strength

                        objectName: "strengthField"
                        width: (parent.width - 8) / 2
                        placeholderText: L10n.t.masGramajEx500Mg
                        onTextEdited: form.strength = strength.text
                    }

                    KitTextField {
                        id: formField

                        width: (parent.width - 8) / 2
                        placeholderText: L10n.t.masFormaComprimate
                        onTextEdited: form.form = formField.text
                    }
                }

                // Said while typing: its line stays, so the fields below keep
                // their place.
                FieldMessage {
                    objectName: "strengthError"
                    width: parent.width
                    reserved: true
                    text: form.strengthError
                }
            }

            KitTextField {
                id: purpose

                objectName: "purposeField"
                width: parent.width
                placeholderText: L10n.t.masIndicatieExDurereFebra
                onTextEdited: form.draft.purposeText = purpose.text
            }

            Column {
                width: parent.width
                visible: form.people.length > 0

                MedSectionLabel {
                    label: L10n.t.masPentruCine
                }

                Flow {
                    width: parent.width
                    spacing: 6

                    Repeater {
                        model: form.people

                        ChoicePill {
                            id: person

                            required property var modelData

                            text: person.modelData.displayName
                            selected: person.modelData.chosen
                            onClicked: form.choosePerson(person.modelData.id)
                        }
                    }
                }
            }

            ConditionPickerField {
                width: parent.width
                selectedIds: form.conditionIds
                onSelectionChanged: ids => form.setConditions(ids)
            }

            Column {
                width: parent.width

                MedSectionLabel {
                    label: L10n.t.masSchemaOptional
                }

                ScheduleEditor {
                    width: parent.width
                    draft: form.draft
                }
            }

            Column {
                width: parent.width

                MedSectionLabel {
                    label: L10n.t.masCulorileCutiei
                }

                ColorSwatches {
                    width: parent.width
                    swatches: form.draft.swatches
                    selectedIndex: form.swatchIndex
                    onPicked: index => form.draft.pickSwatch(index)
                }
            }

            Text {
                objectName: "formError"
                width: parent.width
                visible: form.error !== ""
                text: form.error
                textFormat: Text.PlainText
                color: MedColors.error
                font: MText.adjust(MText.small, 12.5, 400)
                wrapMode: Text.WordWrap
            }

            AppButton {
                objectName: "addButton"
                width: parent.width
                height: 50
                highlighted: true
                enabled: form.ready
                text: form.saving ? "" : L10n.t.commonAdd
                onClicked: form.save()

                KitBusyIndicator {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    visible: form.saving
                    running: form.saving
                    color: KitPalette.onBrand
                }
            }
        }
    }
}
