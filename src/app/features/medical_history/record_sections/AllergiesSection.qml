import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n

// The record's allergies and intolerances, or the ones said in the chat and not yet confirmed.
ListSectionFrame {
    id: root

    property var snapshot: null

    signal manage

    title: L10n.t.recAllergiesTitle
    actionLabel: L10n.t.asGestioneaza
    model: AllergiesSectionModel {
        snapshot: root.snapshot
    }
    onAction: root.manage()

    SectionRows {
        visible: root.hasEntries
        width: root.width
        rows: root.model.rows
    }
}
