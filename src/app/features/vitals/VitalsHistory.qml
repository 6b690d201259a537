pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Vitals
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The period's readings by day, newest first.
Column {
    id: root

    required property var days

    signal remove(var id)

    spacing: 10

    MSectionHeader {
        width: root.width
        title: L10n.t.vsIstoric
    }

    EmptyCard {
        width: root.width
        visible: root.days.length === 0
        icon: Glyphs.heart
        color: VitalsColors.heart
        message: L10n.t.hdNoData
    }

    Repeater {
        model: root.days

        delegate: MCard {
            id: day

            required property var modelData

            width: root.width
            implicitHeight: dayColumn.implicitHeight + 32

            Column {
                id: dayColumn

                width: parent.width
                spacing: 0

                Text {
                    text: day.modelData.label
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.adjust(MText.small, 11, 700)
                }

                Repeater {
                    model: day.modelData.rows

                    delegate: HistoryRow {
                        required property var modelData

                        width: dayColumn.width
                        row: modelData
                        onRemove: root.remove(modelData.id)
                    }
                }
            }
        }
    }
}
