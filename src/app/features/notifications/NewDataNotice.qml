pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Notifications
import Zivazivu.L10n
import Zivazivu.Theme

// The unread notices of new record data, newest first; opening one marks it
// read and asks the page for the section that shows its data. Without
// notices it takes no space.
Item {
    id: root

    signal openSection(string section)

    implicitHeight: notice.items.length > 0 ? card.implicitHeight + 14 : 0
    visible: notice.items.length > 0

    Component.onCompleted: notice.load()

    NewDataNoticeState {
        id: notice

        onSectionOpened: section => root.openSection(section)
    }

    Rectangle {
        id: card

        width: root.width
        implicitHeight: column.implicitHeight + 28
        radius: 16
        color: MTokens.at(MTokens.accent, MTokens.dark ? 0.22 : 0.12)

        Column {
            id: column

            x: 14
            y: 14
            width: parent.width - 28
            spacing: 6

            Row {
                width: parent.width
                spacing: 8

                Text {
                    text: Glyphs.bell
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 18
                    color: MTokens.textPrimary
                }

                Text {
                    text: L10n.t.ndnDateNoiInDosarulTau
                    textFormat: Text.PlainText
                    font: MText.adjust(MText.body, 14, Font.Bold)
                    color: MTokens.textPrimary
                }
            }

            Repeater {
                model: notice.items

                ItemDelegate {
                    id: entry

                    required property var modelData

                    width: column.width
                    padding: 6
                    objectName: "notice-" + entry.modelData.id
                    onClicked: notice.open(entry.modelData.id)

                    background: Rectangle {
                        radius: 10
                        color: entry.down || entry.hovered ? MTokens.hoverTint : "transparent"
                        border.width: entry.visualFocus ? 2 : 0
                        border.color: MTokens.accent
                    }

                    // The chevron's room at the end edge.
                    contentItem: Column {
                        leftPadding: entry.mirrored ? 24 : 0
                        rightPadding: entry.mirrored ? 0 : 24
                        spacing: 2

                        Text {
                            width: parent.width - 24
                            horizontalAlignment: Text.AlignLeft
                            text: entry.modelData.text
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: MText.adjust(MText.body, 13.5, Font.Normal)
                            color: MTokens.textPrimary
                        }

                        Text {
                            width: parent.width - 24
                            horizontalAlignment: Text.AlignLeft
                            text: entry.modelData.dayText
                            textFormat: Text.PlainText
                            font: MText.adjust(MText.small, 12, Font.Normal)
                            color: MTokens.textPrimary
                            opacity: 0.75
                        }
                    }

                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: Glyphs.chevronRight
                        rotation: entry.mirrored ? 180 : 0
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 16
                        color: MTokens.textPrimary
                        opacity: 0.75
                    }
                }
            }
        }
    }
}
