import QtQuick
import Zivazivu.Features.MedicalHistory

// The rows of a record section in one card.
RecordCard {
    id: root

    property SectionRowsModel rows: null

    horizontalPadding: 18
    verticalPadding: 0
    implicitHeight: list.implicitHeight

    SectionRowList {
        id: list

        width: parent.width
        rows: root.rows
    }
}
