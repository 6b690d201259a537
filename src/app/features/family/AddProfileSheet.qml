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
                color: MTokens.textSecondary
                font.pixelSize: 12
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    id: entries1

                    model: Array.from(sheet.relations).map((choice) => ({ "key": choice.key, "label": choice.label, "host": sheet, "field": "relation" }))
                    onItemAdded: (index, item) => item.entry = entries1.model[index]

                    delegate: ChoiceChip {}
                }
            }

            Text {
                text: L10n.t.obBirthDate
                color: MTokens.textSecondary
                font.pixelSize: 12
            }

            Button {
                objectName: "add-sheet-birth"
                Layout.fillWidth: true
                enabled: !sheet.saving
                text: sheet.birthDateText
                onClicked: picker.open()
            }

            KitDatePicker {
                id: picker

                title: L10n.t.rsSelecteazaDataNasterii
                first: (new Date().getFullYear() - 110) + "-01-01"
                last: new Date().getFullYear() + "-12-31"
                initial: sheet.pickerStart.getFullYear() + "-" + picker.pad(sheet.pickerStart.getMonth() + 1) + "-" + picker.pad(sheet.pickerStart.getDate())
                onChosen: (year, month, day) => sheet.chooseBirthDate(year, month, day)
            }

            Text {
                text: L10n.t.obSex
                color: MTokens.textSecondary
                font.pixelSize: 12
            }

            Row {
                spacing: 8

                Repeater {
                    id: entries2

                    model: [
                        { "key": "Feminin", "label": L10n.t.obSexFemale, "host": sheet, "field": "gender" },
                        { "key": "Masculin", "label": L10n.t.obSexMale, "host": sheet, "field": "gender" },
                        { "key": "Nespecificat", "label": L10n.t.obSexUnspecified, "host": sheet, "field": "gender" }
                    ]
                    onItemAdded: (index, item) => item.entry = entries2.model[index]

                    delegate: ChoiceChip {}
                }
            }

            Tag {
                visible: sheet.error !== ""
                text: sheet.error
                color: "#E5484D"
            }

            Button {
                objectName: "addSheetSave"
                Layout.fillWidth: true
                Layout.topMargin: 8
                enabled: sheet.ready && !sheet.saving
                highlighted: true
                text: sheet.saving ? "…" : L10n.t.commonSave
                onClicked: sheet.save()
            }

            Button {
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
