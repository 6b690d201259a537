import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n

// The record's vaccinations, newest first, after the next dose that is due.
ListSectionFrame {
    id: root

    property var snapshot: null

    signal manage

    title: L10n.t.recImmunizationsTitle
    actionLabel: L10n.t.asGestioneaza
    model: ImmunizationsSectionModel {
        snapshot: root.snapshot
    }
    onAction: root.manage()

    SectionRows {
        visible: root.hasEntries
        width: root.width
        rows: root.model.rows
    }
}
