pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Auth
import Zivazivu.Features.Family
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// A new person in the account: name, relation, birth date and sex.
Popup {
    id: root

    signal created(AddProfileSheetState sheet)
    signal scanRequested

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, (parent ? parent.width : 560) - 24)
    padding: 20
    background: Rectangle {
        color: MTokens.surface
        radius: 24
    }
    onOpened: {
        nameField.text = "";
        sheet.reset();
        nameField.forceActiveFocus();
    }

    AddProfileSheetState {
        id: sheet

        onSaved: {
            root.created(sheet);
            root.close();
        }
    }

    ColumnLayout {
            width: parent.width
            spacing: 6

            Text {
                text: L10n.t.fpAddProfileTitle
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }

            TextField {
                id: nameField

                objectName: "addSheetName"
                Layout.fillWidth: true
                placeholderText: L10n.t.fpAddProfileName
                onTextChanged: sheet.name = text
            }

            Text {
                text: L10n.t.fpAddProfileRelation
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.pixelSize: 12
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: sheet.relations

                    delegate: ChoiceChip {
                        id: relationChip

                        required property var modelData

                        key: relationChip.modelData.key
                        label: relationChip.modelData.label
                        chosenKey: sheet.relation
                        onChosen: key => sheet.chooseRelation(key)
                    }
                }
            }

            Text {
                text: L10n.t.obBirthDate
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.pixelSize: 12
            }

            AppButton {
                objectName: "add-sheet-birth"
                Layout.fillWidth: true
                enabled: !sheet.saving
                text: sheet.birthDateText
                onClicked: picker.open()
            }

            BirthDatePicker {
                id: picker

                latestYear: new Date().getFullYear()
                earliestYear: picker.latestYear - 110
                initialYear: sheet.pickerStart.getFullYear()
                initialMonth: sheet.pickerStart.getMonth() + 1
                initialDay: sheet.pickerStart.getDate()
                onChosen: (year, month, day) => sheet.chooseBirthDate(year, month, day)
            }

            Text {
                text: L10n.t.obSex
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.pixelSize: 12
            }

            Row {
                spacing: 8

                Repeater {
                    model: [
                        { "key": "Feminin", "label": L10n.t.obSexFemale },
                        { "key": "Masculin", "label": L10n.t.obSexMale },
                        { "key": "Nespecificat", "label": L10n.t.obSexUnspecified }
                    ]

                    delegate: ChoiceChip {
                        id: sexChip

                        required property var modelData

                        key: sexChip.modelData.key
                        label: sexChip.modelData.label
                        chosenKey: sheet.gender
                        onChosen: key => sheet.chooseGender(key)
                    }
                }
            }

            Tag {
                visible: sheet.error !== ""
                text: sheet.error
                color: KitPalette.errorTag
            }

            AppButton {
                objectName: "addSheetSave"
                Layout.fillWidth: true
                Layout.topMargin: 8
                enabled: sheet.ready && !sheet.saving
                highlighted: true
                text: sheet.saving ? "…" : L10n.t.commonSave
                onClicked: sheet.save()
            }

            AppButton {
                objectName: "add-sheet-scan"
                Layout.fillWidth: true
                flat: true
                enabled: !sheet.saving
                text: L10n.t.fshAddHasAccount
                onClicked: {
                    root.close();
                    root.scanRequested();
                }
            }
    }
}
