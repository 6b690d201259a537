pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The vaccination form in the editors' sheet. It starts from `initial` (the
// page's form values) and finishes with the values as set, or with nothing
// when dismissed.
RecordSheet {
    id: root

    property var initial: ({})
    property bool editing: false

    property string date: ""
    property string nextDose: ""
    // Which date the picker chooses: false the vaccination, true the next dose.
    property bool pickingNext: false

    readonly property bool savable: name.text.trim() !== ""
    readonly property string dateLine: L10n.t.recImmunizationDate + ": " + RecordDates.label(root.date, RecordDates.daySkeleton)
    readonly property string nextLine: root.nextDose === "" ? L10n.t.recImmunizationNextNone : L10n.t.recImmunizationNext + ": " + RecordDates.label(root.nextDose, RecordDates.daySkeleton)

    function save(): void {
        if (!root.savable)
            return;
        root.finish({
            name: name.text,
            date: root.date,
            vaccineCode: code.text,
            doseNumber: dose.text,
            seriesDoses: series.text,
            administeredBy: by.text,
            lotNumber: lot.text,
            nextDoseDate: root.nextDose,
            note: note.text
        });
    }

    function pick(next: bool): void {
        root.pickingNext = next;
        const range = next ? RecordDates.range("1900-01-01", RecordDates.today(3650), root.nextDose, RecordDates.today()) : RecordDates.range("1900-01-01", RecordDates.today(), root.date, RecordDates.today());
        picker.first = range.first;
        picker.last = range.last;
        picker.initial = range.initial;
        picker.open();
    }

    onAboutToShow: {
        name.text = root.initial.name ?? "";
        code.text = root.initial.vaccineCode ?? "";
        dose.text = root.initial.doseNumber ?? "";
        series.text = root.initial.seriesDoses ?? "";
        by.text = root.initial.administeredBy ?? "";
        lot.text = root.initial.lotNumber ?? "";
        note.text = root.initial.note ?? "";
        root.date = root.initial.date ?? RecordDates.today();
        root.nextDose = root.initial.nextDoseDate ?? "";
    }
    onOpened: {
        if (!root.editing)
            name.forceActiveFocus();
    }

    Column {
        width: parent.width
        spacing: 12

        RecordInput {
            id: name

            objectName: "name"
            width: parent.width
            hint: L10n.t.recImmunizationName
            onAccepted: root.save()
        }

        Row {
            width: parent.width
            spacing: 8

            Text {
                width: parent.width - pickDate.width - 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.dateLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14
                color: MTokens.textSecondary
            }

            AppButton {
                id: pickDate

                text: L10n.t.recPick
                flat: true
                onClicked: root.pick(false)
            }
        }

        Row {
            width: parent.width
            spacing: 8

            RecordInput {
                id: dose

                width: (parent.width - 8) / 2
                hint: L10n.t.recImmunizationDose
                inputMethodHints: Qt.ImhDigitsOnly
            }

            RecordInput {
                id: series

                width: (parent.width - 8) / 2
                hint: L10n.t.recImmunizationSeries
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }

        RecordInput {
            id: by

            width: parent.width
            hint: L10n.t.recImmunizationBy
        }

        Row {
            width: parent.width
            spacing: 8

            RecordInput {
                id: lot

                width: (parent.width - 8) / 2
                hint: L10n.t.recImmunizationLot
            }

            RecordInput {
                id: code

                width: (parent.width - 8) / 2
                hint: L10n.t.recImmunizationCode
            }
        }

        Row {
            width: parent.width
            spacing: 8

            Text {
                width: parent.width - pickNext.width - clearNext.width - 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.nextLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14
                color: MTokens.textSecondary
            }

            AppButton {
                id: pickNext

                text: L10n.t.recPick
                flat: true
                onClicked: root.pick(true)
            }

            AppButton {
                id: clearNext

                objectName: "clearNext"
                visible: root.nextDose !== ""
                width: visible ? implicitWidth : 0
                flat: true
                font.family: Glyphs.family
                font.pixelSize: 18
                text: Glyphs.x
                Accessible.name: L10n.t.recImmunizationNextNone
                onClicked: root.nextDose = ""
            }
        }

        RecordNoteField {
            id: note

            width: parent.width
            hint: L10n.t.recNote
        }

        Item {
            width: 1
            height: 6
        }

        RecordPrimaryButton {
            objectName: "save"
            expand: true
            label: L10n.t.tlSave
            actionable: root.savable
            onClicked: root.save()
        }
    }

    KitDatePicker {
        id: picker

        title: root.pickingNext ? L10n.t.recImmunizationNext : L10n.t.recImmunizationDate
        onChosen: date => {
            const day = RecordDates.dayOf(date.getFullYear(), date.getMonth() + 1, date.getDate());
            if (root.pickingNext)
                root.nextDose = day;
            else
                root.date = day;
        }
    }
}
