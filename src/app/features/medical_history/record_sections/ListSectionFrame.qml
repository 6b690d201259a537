import QtQuick
import Zivazivu.Features.MedicalHistory

// A record section of rows: its header with the count and action while it
// has entries, else its empty state, whose action is the section's own.
RecordSection {
    id: root

    property RecordSectionModel model: null
    // Rows; a section that lays its entries out otherwise puts them here.
    default property alias entries: holder.data
    readonly property bool hasEntries: root.model !== null && !root.model.empty

    count: root.model ? root.model.count : undefined
    actionable: root.model !== null && root.model.actionable

    Column {
        id: holder

        width: root.width

        RecordEmpty {
            visible: !root.hasEntries
            width: parent.width
            text: root.model ? root.model.emptyText : ""
            actionLabel: root.model ? root.model.emptyAction : ""
            actionable: actionLabel.length > 0
            onAction: root.action()
        }
    }
}
