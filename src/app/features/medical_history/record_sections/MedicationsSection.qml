import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n

// The record's treatments, the running ones first, each with its dose and period.
ListSectionFrame {
    id: root

    property var snapshot: null

    signal manage

    title: L10n.t.rsTratamente
    actionLabel: L10n.t.asGestioneaza
    model: MedicationsSectionModel {
        snapshot: root.snapshot
    }
    onAction: root.manage()

    SectionRows {
        visible: root.hasEntries
        width: root.width
        rows: root.model.rows
    }
}
