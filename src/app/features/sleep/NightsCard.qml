import QtQuick
import QtQuick.Layouts
import Zivazivu.Features.Sleep
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The length of each night of the period, short ones in amber, against a
// six-hour line; then how many were short.
MCard {
    id: root

    required property var nights

    visible: root.nights.shown
    implicitHeight: root.visible ? column.implicitHeight + 32 : 0

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 8

        CardTitle {
            Layout.fillWidth: true
            title: L10n.t.hdNights
            trailing: root.nights.subtitle
        }

        BarChart {
            Layout.fillWidth: true
            points: root.nights.points
            color: KitPalette.brandViolet
            goal: 6
            goalLabel: "6 h"
        }

        RowLayout {
            Layout.fillWidth: true
            visible: root.nights.shortNights !== ""

            Text {
                Layout.fillWidth: true
                text: root.nights.shortNights
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.adjust(MText.small, 12, 400)
            }

            Tag {
                text: L10n.t.ssAtentie
                color: SleepColors.attention
            }
        }
    }
}
