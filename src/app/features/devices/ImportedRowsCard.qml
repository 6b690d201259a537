pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Widgets

// A card of name and value rows; nothing without rows.
MCard {
    id: root

    property var rows: []

    visible: root.rows.length > 0
    implicitHeight: rowsColumn.implicitHeight + 32

    ColumnLayout {
        id: rowsColumn

        width: parent.width
        spacing: 0

        Repeater {
            model: root.rows

            delegate: RowLine {
                required property var modelData

                Layout.fillWidth: true
                topDivider: true
                name: modelData.name
                value: modelData.value
            }
        }
    }
}
