pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// "Meditation and breathing": the period's minutes and sessions, the newest
// ten, and "Add a session".
MCard {
    id: root

    // The sessions view of mindfulness_views.h.
    property var sessions: ({})
    property string periodLabel: ""
    readonly property bool any: !(root.sessions.empty ?? true)

    signal add

    implicitHeight: column.implicitHeight + 32

    SourceChip {
        id: newest

        visible: false
        source: root.sessions.source ?? ""
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 6

        CardTitle {
            Layout.fillWidth: true
            title: L10n.t.hdMeditation
            trailing: root.any ? newest.label + " · " + root.periodLabel : ""
        }

        RowLayout {
            Layout.fillWidth: true
            visible: root.any

            BigValue {
                value: root.sessions.total ?? ""
                unit: L10n.t.hdMinutes
                size: 22
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                text: root.sessions.count ?? ""
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.adjust(MText.small, 12, 400)
            }
        }

        Repeater {
            model: root.sessions.rows ?? []

            delegate: RowLine {
                required property var modelData

                Layout.fillWidth: true
                topDivider: true
                name: modelData.name
                value: modelData.value
                icon: SourceKinds.glyph(modelData.source)
            }
        }

        Text {
            visible: !root.any
            text: L10n.t.hdNoData
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12, 400)
        }

        TapButton {
            id: addButton

            Layout.alignment: Qt.AlignRight
            implicitWidth: implicitContentWidth + 12
            implicitHeight: implicitContentHeight + 10
            text: L10n.t.hdAddSession
            Accessible.name: addButton.text
            onClicked: root.add()

            contentItem: Row {
                spacing: 4

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Glyphs.plus
                    textFormat: Text.PlainText
                    color: MTokens.accent
                    font.family: Glyphs.family
                    font.pixelSize: 18
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: addButton.text
                    textFormat: Text.PlainText
                    color: MTokens.accent
                    font: MText.adjust(MText.small, 13, 600)
                }
            }

            FocusRing {
                control: addButton
            }
        }
    }
}
