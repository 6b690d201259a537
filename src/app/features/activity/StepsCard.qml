import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Activity
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The steps of each day of the period, with their average over the days
// that have any.
MCard {
    id: root

    required property var steps

    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 8

        CardTitle {
            Layout.fillWidth: true
            title: root.steps.title
            trailing: root.steps.subtitle
        }

        BarChart {
            Layout.fillWidth: true
            visible: root.steps.counted
            points: root.steps.points
            color: ActivityColors.green
        }

        Text {
            visible: !root.steps.counted
            text: L10n.t.hdNoData
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12, 400)
        }
    }
}
