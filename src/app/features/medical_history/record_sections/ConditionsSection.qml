import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n

// The record's conditions, unresolved first, each tagged with its status.
ListSectionFrame {
    id: root

    property var snapshot: null

    signal manage

    title: L10n.t.cdTitle
    actionLabel: L10n.t.asGestioneaza
    model: ConditionsSectionModel {
        snapshot: root.snapshot
    }
    onAction: root.manage()

    SectionRows {
        visible: root.hasEntries
        width: root.width
        rows: root.model.rows
    }
}
