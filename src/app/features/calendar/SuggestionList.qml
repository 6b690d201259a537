pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// The doctors or places proposed under a focused field: a person or a
// hospital icon, the name and its line, a star for the person's own. It
// hangs over the rows below the field, so that nothing moves under the
// pointer while a name is typed.
Rectangle {
    id: root

    required property var rows
    property bool place: false

    signal picked(int index)

    visible: root.rows.length > 0
    height: column.implicitHeight + 8
    radius: 12
    color: MTokens.popover
    border.width: 0.5
    border.color: MTokens.hairline

    Column {
        id: column

        x: 4
        y: 4
        width: root.width - 8
        spacing: 2

        Repeater {
            model: root.rows

            ItemDelegate {
                id: row

                required property var modelData

                width: column.width
                height: 48
                focusPolicy: Qt.NoFocus
                Accessible.name: row.modelData.name
                onClicked: root.picked(row.modelData.index)

                contentItem: Row {
                    spacing: 10

                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.place ? Glyphs.hospital : Glyphs.user
                        font.family: Glyphs.family
                        font.pixelSize: 18
                        color: row.modelData.saved ? MTokens.accent : MTokens.textTertiary
                    }

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.width - 70

                        Text {
                            width: parent.width
                            text: row.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.body, 14, 600)
                        }

                        Text {
                            width: parent.width
                            visible: text !== ""
                            text: row.modelData.line
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textSecondary
                            font: MText.small
                        }
                    }

                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.modelData.starred
                        text: Glyphs.star
                        font.family: Glyphs.family
                        font.pixelSize: 14
                        color: KitPalette.warning
                    }
                }
            }
        }
    }
}
