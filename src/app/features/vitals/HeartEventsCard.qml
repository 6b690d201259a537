pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The ECGs and heart alerts of the period, newest first, at most eight.
MCard {
    id: root

    required property var events
    required property string periodLabel

    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 6

        CardTitle {
            Layout.fillWidth: true
            title: L10n.t.hdHeartEvents
            trailing: root.periodLabel
        }

        Text {
            visible: root.events.length === 0
            text: L10n.t.hdNoEvents
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12, 400)
        }

        Repeater {
            model: root.events

            delegate: RowLine {
                required property var modelData

                Layout.fillWidth: true
                name: modelData.name
                value: modelData.when
                topDivider: true
            }
        }
    }
}
