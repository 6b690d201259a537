pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// One mood note: its icon in the dimension's colour, the label with the
// intensity, the dimension and time, the note text and the person's own tags.
MCard {
    id: root

    // A tile view of mindfulness_views.h.
    property var tile: ({})
    readonly property color tint: root.tile.color ? root.tile.color : MTokens.accent

    padding: 12
    implicitHeight: row.implicitHeight + 24

    RowLayout {
        id: row

        width: parent.width
        spacing: 12

        KitIconTile {
            Layout.alignment: Qt.AlignTop
            icon: root.tile.glyph ?? ""
            color: root.tint
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.tile.title ?? ""
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 14, 700)
                wrapMode: Text.Wrap
            }

            Row {
                spacing: 8

                Tag {
                    visible: (root.tile.dimension ?? "") !== ""
                    text: root.tile.dimension ?? ""
                    color: root.tint
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.tile.time ?? ""
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.adjust(MText.small, 12, 400)
                }
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: text !== ""
                text: root.tile.note ?? ""
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 14, 400)
                lineHeight: 1.4
                wrapMode: Text.Wrap
                maximumLineCount: 5
                elide: Text.ElideRight
            }

            Flow {
                Layout.fillWidth: true
                visible: (root.tile.tags ?? []).length > 0
                spacing: 6

                Repeater {
                    model: root.tile.tags ?? []

                    delegate: Tag {
                        required property string modelData

                        text: modelData
                        color: MTokens.textSecondary
                    }
                }
            }
        }
    }
}
