pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Widgets

// "Imported data": one row per group with its count and last sync; every
// row opens the group's list, an empty group's too.
MCard {
    id: root

    // The "rows" of device_status_view.h.
    property var rows: []

    signal opened(string group, string name)

    implicitHeight: rowsColumn.implicitHeight + 32

    ColumnLayout {
        id: rowsColumn

        width: parent.width
        spacing: 4

        CardTitle {
            Layout.fillWidth: true
            title: L10n.t.hdImportedListTitle
        }

        Repeater {
            model: root.rows

            delegate: RowLine {
                id: countRow

                required property var modelData

                Layout.fillWidth: true
                topDivider: true
                name: countRow.modelData.name
                value: countRow.modelData.value

                TapButton {
                    id: tap

                    objectName: "countRow_" + countRow.modelData.group
                    anchors.fill: parent
                    Accessible.name: countRow.modelData.name + ", " + countRow.modelData.value
                    onClicked: root.opened(countRow.modelData.group, countRow.modelData.name)
                }

                FocusRing {
                    control: tap
                    gap: 0
                }
            }
        }
    }
}
