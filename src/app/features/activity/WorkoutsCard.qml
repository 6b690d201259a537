pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Activity
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The workouts of the period, newest first, at most twenty.
MCard {
    id: root

    required property var workouts

    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 6

        CardTitle {
            Layout.fillWidth: true
            title: L10n.t.hdWorkouts
            trailing: root.workouts.subtitle
        }

        Text {
            visible: root.workouts.rows.length === 0
            text: L10n.t.hdNoWorkouts
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12, 400)
        }

        Repeater {
            model: root.workouts.rows

            delegate: RowLine {
                required property var modelData

                Layout.fillWidth: true
                name: modelData.label
                value: modelData.when
                icon: modelData.icon
                iconColor: ActivityColors.green
                iconSize: 14
                topDivider: true
            }
        }
    }
}
