pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The record's side index: one row per section with its count, the active
// one highlighted; a row jumps to its section.
Column {
    id: root

    // [{name, label, count}]
    property var sections: []
    property int active: 0
    readonly property color accent: RecordPalette.accent(MTokens.dark)

    signal chosen(int section)

    spacing: 2

    RecordText {
        width: root.width
        leftPadding: 12
        rightPadding: 12
        bottomPadding: 8
        horizontalAlignment: Text.AlignLeft
        role: RecordText.SectionLabel
        text: L10n.t.mhpDosar
    }

    Repeater {
        model: root.sections

        PressScale {
            id: row

            required property var modelData
            required property int index
            readonly property bool current: row.index === root.active

            objectName: "index-" + row.modelData.name
            Accessible.role: Accessible.Button
            Accessible.name: row.modelData.label
            focusRadius: 10
            width: root.width
            height: 36
            onTapped: root.chosen(row.index)

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: row.current ? MTokens.at(root.accent, MTokens.dark ? 0.16 : 0.08) : "transparent"

                Rectangle {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 3
                    height: 16
                    radius: 1.5
                    color: row.current ? root.accent : "transparent"
                }

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 20 - count.width - 16
                    horizontalAlignment: Text.AlignLeft
                    text: row.modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: "Inter"
                    font.pixelSize: Math.round(13.5)
                    font.weight: row.current ? Font.DemiBold : Font.Medium
                    color: row.current ? root.accent : MTokens.textPrimary
                }

                Text {
                    id: count

                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.modelData.count > 0
                    text: visible ? String(row.modelData.count) : ""
                    textFormat: Text.PlainText
                    font.family: "Inter"
                    font.pixelSize: 12
                    color: MTokens.textTertiary
                }
            }
        }
    }
}
