pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The screen's three tabs: boxes, schedule and history.
Row {
    id: root

    required property MedicationsScreenState screen

    spacing: 8

    Repeater {
        model: [
            {
                glyph: Glyphs.pill,
                label: L10n.t.fpMedications
            },
            {
                glyph: Glyphs.calendar,
                label: L10n.t.mpProgram
            },
            {
                glyph: Glyphs.history,
                label: L10n.t.vsIstoric
            }
        ]

        TapButton {
            id: tab

            required property var modelData
            required property int index
            readonly property bool selected: root.screen.tab === tab.index

            width: (root.width - 2 * root.spacing) / 3
            height: 44
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.PageTab
            Accessible.name: tab.modelData.label
            Accessible.selected: tab.selected
            onClicked: root.screen.tab = tab.index

            background: Rectangle {
                radius: height / 2
                color: tab.selected ? MTokens.at(MTokens.accent, MTokens.dark ? 0.22 : 0.12) : MTokens.surface
                border.width: tab.selected ? 0 : 0.5
                border.color: MTokens.hairline
            }

            FocusRing {
                control: tab
                controlRadius: 22
            }

            Row {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, tab.width - 16)
                spacing: 6

                Text {
                    id: glyph

                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.modelData.glyph
                    textFormat: Text.PlainText
                    color: tab.selected ? MTokens.accent : MTokens.textSecondary
                    font.family: Glyphs.family
                    font.pixelSize: 16
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, tab.width - 40)
                    text: tab.modelData.label
                    textFormat: Text.PlainText
                    color: tab.selected ? MTokens.accent : MTokens.textSecondary
                    font: MText.adjust(MText.small, 13.5, tab.selected ? 700 : 500)
                    elide: Text.ElideRight
                }
            }
        }
    }
}
