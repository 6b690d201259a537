pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The allergy form in the editors' sheet. It starts from `initial` (the
// page's form values) and finishes with the values as set, or with nothing
// when dismissed.
RecordSheet {
    id: root

    property var initial: ({})
    property bool editing: false

    property string category: "other"
    property string kind: "allergy"
    property string severity: ""
    property string status: "active"
    property string since: ""

    readonly property var categories: ["food", "medication", "environment", "biologic", "other"]
    readonly property var severities: ["", "mild", "moderate", "severe"]
    readonly property bool savable: substance.text.trim() !== ""
    readonly property string sinceLine: root.since === "" ? L10n.t.recAllergySinceUnknown : L10n.t.recAllergySince + ": " + RecordDates.label(root.since, RecordDates.daySkeleton)

    function categoryText(word: string): string {
        switch (word) {
        case "food":
            return L10n.t.recCatFood;
        case "medication":
            return L10n.t.recCatMedication;
        case "environment":
            return L10n.t.recCatEnvironment;
        case "biologic":
            return L10n.t.recCatBiologic;
        }
        return L10n.t.cdKindOther;
    }

    function severityText(word: string): string {
        switch (word) {
        case "mild":
            return L10n.t.recSevMild;
        case "moderate":
            return L10n.t.recSevModerate;
        case "severe":
            return L10n.t.recSevSevere;
        }
        return L10n.t.recAllergySeverityUnknown;
    }

    function save(): void {
        if (!root.savable)
            return;
        root.finish({
            substance: substance.text,
            category: root.category,
            kind: root.kind,
            reaction: reaction.text,
            severity: root.severity,
            status: root.status,
            since: root.since,
            note: note.text
        });
    }

    onAboutToShow: {
        substance.text = root.initial.substance ?? "";
        reaction.text = root.initial.reaction ?? "";
        note.text = root.initial.note ?? "";
        root.category = root.initial.category ?? "other";
        root.kind = root.initial.kind ?? "allergy";
        root.severity = root.initial.severity ?? "";
        root.status = root.initial.status ?? "active";
        root.since = root.initial.since ?? "";
    }
    onOpened: {
        if (!root.editing)
            substance.forceActiveFocus();
    }

    Column {
        width: parent.width
        spacing: 12

        RecordInput {
            id: substance

            objectName: "substance"
            width: parent.width
            hint: L10n.t.recAllergySubstance
            onAccepted: root.save()
        }

        RecordSectionLabel {
            text: L10n.t.recAllergyCategory
        }

        RecordChips {
            objectName: "category"
            width: parent.width
            labels: root.categories.map(word => root.categoryText(word))
            selectedIndex: root.categories.indexOf(root.category)
            onChosen: index => {
                if (index >= 0)
                    root.category = root.categories[index];
            }
        }

        RecordChips {
            objectName: "kind"
            width: parent.width
            labels: [L10n.t.recAllergyKindAllergy, L10n.t.recAllergyKindIntolerance]
            selectedIndex: root.kind === "intolerance" ? 1 : 0
            onChosen: index => {
                if (index >= 0)
                    root.kind = index === 1 ? "intolerance" : "allergy";
            }
        }

        RecordInput {
            id: reaction

            width: parent.width
            hint: L10n.t.recAllergyReaction
        }

        RecordSectionLabel {
            text: L10n.t.recAllergySeverity
        }

        RecordChips {
            objectName: "severity"
            width: parent.width
            labels: root.severities.map(word => root.severityText(word))
            selectedIndex: root.severities.indexOf(root.severity)
            onChosen: index => {
                if (index >= 0)
                    root.severity = root.severities[index];
            }
        }

        Row {
            width: parent.width
            spacing: 8

            Text {
                width: parent.width - pick.width - 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.sinceLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14
                color: MTokens.textSecondary
            }

            AppButton {
                id: pick

                text: L10n.t.recPick
                flat: true
                onClicked: {
                    const range = RecordDates.range("1900-01-01", RecordDates.today(), root.since, RecordDates.today());
                    picker.first = range.first;
                    picker.last = range.last;
                    picker.initial = range.initial;
                    picker.open();
                }
            }
        }

        Row {
            visible: root.editing
            width: parent.width
            spacing: 8

            Text {
                width: parent.width - resolved.width - 8
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.t.recAllergyResolved
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: MTokens.textPrimary
            }

            Switch {
                id: resolved

                Accessible.name: L10n.t.recAllergyResolved
                checked: root.status === "resolved"
                onToggled: root.status = resolved.checked ? "resolved" : "active"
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

        title: L10n.t.recAllergySince
        onChosen: date => root.since = RecordDates.dayOf(date.getFullYear(), date.getMonth() + 1, date.getDate())
    }
}
