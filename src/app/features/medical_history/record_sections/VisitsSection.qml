import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n

// The next appointments and the last visits.
ListSectionFrame {
    id: root

    property var snapshot: null

    signal open

    title: L10n.t.vsConsultatii
    actionLabel: L10n.t.calendar
    model: VisitsSectionModel {
        snapshot: root.snapshot
    }
    onAction: root.open()

    SectionRows {
        visible: root.hasEntries
        width: root.width
        rows: root.model.rows
    }
}
