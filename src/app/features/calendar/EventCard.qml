import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The full card of the phone week list: category badge, owner, confirmed
// mark and a menu to edit or delete; the title, times, notes and reminder.
PressScale {
    id: root

    // An entry view of the page state.
    required property var entry
    readonly property var colors: MTokens.dark ? root.entry.cardDark : root.entry.cardLight

    signal edit
    signal remove

    implicitHeight: column.implicitHeight + 24
    Accessible.role: Accessible.Button
    Accessible.name: root.entry.title

    Rectangle {
        width: root.width
        height: root.height
        radius: 8
        color: root.colors.background
        border.width: 1
        border.color: root.colors.border

        SoftShadow {
            radius: parent.radius
            blur: 4
            offsetY: 2
            color: MTokens.at(root.colors.shadow, 0.1)
        }

        Column {
            id: column

            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6

            // A layout, not a Row: mirrored, a Row would size the spacer from
            // its own place and never settle.
            RowLayout {
                width: parent.width
                spacing: 6

                Rectangle {
                    implicitWidth: badgeRow.implicitWidth + 10
                    implicitHeight: badgeRow.implicitHeight + 4
                    radius: 4
                    color: MTokens.at(root.colors.accent, 0.2)

                    Row {
                        id: badgeRow

                        anchors.centerIn: parent
                        spacing: 4

                        Text {
                            textFormat: Text.PlainText
                            text: root.entry.glyph
                            font.family: Glyphs.family
                            font.pixelSize: 12
                            color: root.entry.iconColor
                        }

                        Text {
                            text: root.entry.categoryName
                            textFormat: Text.PlainText
                            color: root.colors.accent
                            font: MText.adjust(MText.small, 11, 500)
                        }
                    }
                }

                OwnerChip {
                    owner: root.entry.owner
                }

                Item {
                    Layout.fillWidth: true
                    implicitHeight: 1
                }

                Rectangle {
                    visible: root.entry.confirmed
                    implicitWidth: confirmedRow.implicitWidth + 10
                    implicitHeight: confirmedRow.implicitHeight + 4
                    radius: 4
                    color: root.entry.confirmedFill

                    Row {
                        id: confirmedRow

                        anchors.centerIn: parent
                        spacing: 3

                        Text {
                            textFormat: Text.PlainText
                            text: Glyphs.check
                            font.family: Glyphs.family
                            font.pixelSize: 10
                            color: root.entry.confirmedIcon
                        }

                        Text {
                            text: L10n.t.dcConfirmat
                            textFormat: Text.PlainText
                            color: root.entry.confirmedText
                            font: MText.adjust(MText.small, 10, 500)
                        }
                    }
                }

                GlyphButton {
                    id: more

                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    flat: true
                    glyph: Glyphs.ellipsisVertical
                    Accessible.name: L10n.t.acsMaiMulte
                    // Under the button, also when pressed from the keyboard.
                    onClicked: menu.popup(more, 0, more.height)

                    Menu {
                        id: menu

                        MenuItem {
                            id: editItem

                            height: 48
                            text: L10n.t.edit
                            onTriggered: root.edit()

                            contentItem: IconLine {
                                leftPadding: 8
                                glyph: Glyphs.pencil
                                text: editItem.text
                                color: MTokens.textPrimary
                                size: 14
                            }
                        }

                        MenuItem {
                            id: deleteItem

                            height: 48
                            text: L10n.t.delete
                            onTriggered: root.remove()

                            contentItem: IconLine {
                                leftPadding: 8
                                glyph: Glyphs.trash
                                text: deleteItem.text
                                color: KitPalette.danger
                                size: 14
                            }
                        }
                    }
                }
            }

            Text {
                width: parent.width
                text: root.entry.title
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: root.colors.title
                font: MText.adjust(MText.body, 15, 600)
            }

            IconLine {
                glyph: Glyphs.clock
                text: root.entry.timeRange
                color: root.colors.secondary
                size: 13
            }

            Text {
                width: parent.width
                visible: root.entry.notes !== ""
                text: root.entry.notes
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: root.colors.secondary
                font: MText.adjust(MText.body, 13, 400)
            }

            IconLine {
                visible: root.entry.reminder !== ""
                glyph: Glyphs.bell
                text: root.entry.reminder
                color: root.colors.secondary
                size: 12
            }
        }
    }
}
