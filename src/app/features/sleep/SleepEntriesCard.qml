pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// The period's sleep entries, the latest end first.
MCard {
    id: root

    required property var entries

    visible: root.entries.rows.length > 0
    implicitHeight: root.visible ? column.implicitHeight + 32 : 0

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 4

        Repeater {
            model: root.entries.rows

            delegate: RowLine {
                required property var modelData
                required property int index

                Layout.fillWidth: true
                name: modelData.name
                value: modelData.value
                icon: modelData.icon
                iconColor: MTokens.textMuted
                iconSize: 12
                topDivider: index > 0
            }
        }
    }
}
