pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

// A card of lab values: a header with an optional group icon, the title and
// an optional count, then one row per value between hairlines.
Rectangle {
    id: root

    property string title: ""
    property var rows: []
    property int group: -1
    property var count: undefined
    property color titleColor: MTokens.textSecondary
    property color borderColor: MTokens.hairline

    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: MTokens.surface
    border.width: 1
    border.color: root.borderColor

    Column {
        id: column

        x: 16
        y: 14
        width: parent.width - 32

        Item {
            width: parent.width
            height: 24

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                LabGroupIcon {
                    visible: root.group >= 0
                    group: Math.max(0, root.group)
                    color: RecordPalette.accent(MTokens.dark)
                }

                RecordText {
                    role: RecordText.SectionLabel
                    text: root.title
                    color: root.titleColor
                }
            }

            RecordText {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.count !== undefined
                role: RecordText.Faint
                text: root.count !== undefined ? String(root.count) : ""
            }
        }

        Repeater {
            model: root.rows

            Column {
                id: entry

                required property var modelData
                required property int index

                width: column.width

                Rectangle {
                    visible: entry.index > 0
                    width: parent.width
                    height: 1
                    color: MTokens.hairline
                }

                LabValueRow {
                    width: parent.width
                    row: entry.modelData
                }
            }
        }
    }
}
