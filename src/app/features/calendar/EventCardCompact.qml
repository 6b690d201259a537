import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.Theme
import Zivazivu.Widgets

// The dense card of the day and upcoming lists: the category tile, title,
// date and time, and how many days are left.
Rectangle {
    id: root

    // An entry view of the page state.
    required property var entry
    readonly property color ink: MTokens.dark ? root.entry.darkText : root.entry.lightText

    implicitHeight: row.implicitHeight + 24
    radius: 16
    color: MTokens.dark ? root.entry.darkBackground : root.entry.lightBackground
    border.width: 1
    border.color: MTokens.at(root.entry.accent, 0.2)

    Row {
        id: row

        x: 12
        y: 12
        width: root.width - 24
        spacing: 10

        KitIconTile {
            anchors.verticalCenter: parent.verticalCenter
            size: 44
            icon: root.entry.glyph
            color: root.entry.iconColor
        }

        Column {
            width: row.width - 44 - badge.width - 2 * row.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            // The owner's chip follows the title, or goes under it where
            // the title takes the line.
            Flow {
                width: parent.width
                spacing: 6

                // Measured apart: a wrapping text's own implicit width
                // follows its width, and would bind back to itself.
                TextMetrics {
                    id: titleMetrics

                    text: root.entry.title
                    font: title.font
                }

                Text {
                    id: title

                    objectName: "eventCardTitle"
                    width: Math.min(Math.ceil(titleMetrics.advanceWidth), parent.width)
                    horizontalAlignment: Text.AlignLeft
                    text: root.entry.title
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: root.ink
                    font: MText.adjust(MText.body, 14, 600)
                }

                OwnerChip {
                    owner: root.entry.owner
                    compact: true
                }
            }

            Flow {
                width: parent.width
                spacing: 8

                Text {
                    textFormat: Text.PlainText
                    text: Glyphs.calendar + " "
                    font.family: Glyphs.family
                    font.pixelSize: 12
                    color: MTokens.at(root.ink, 0.6)
                }

                Text {
                    text: root.entry.dateLabel
                    textFormat: Text.PlainText
                    color: MTokens.at(root.ink, 0.7)
                    font: MText.adjust(MText.small, 12, 400)
                }

                Text {
                    textFormat: Text.PlainText
                    text: Glyphs.clock + " "
                    font.family: Glyphs.family
                    font.pixelSize: 12
                    color: MTokens.at(root.ink, 0.6)
                }

                Text {
                    text: root.entry.compactTime
                    textFormat: Text.PlainText
                    color: MTokens.at(root.ink, 0.7)
                    font: MText.adjust(MText.small, 12, 400)
                }
            }
        }

        Rectangle {
            id: badge

            anchors.verticalCenter: parent.verticalCenter
            width: badgeText.implicitWidth + 14
            height: badgeText.implicitHeight + 6
            radius: 8
            color: MTokens.at(root.entry.badgeColor, MTokens.dark ? 0.3 : 0.15)

            Text {
                id: badgeText

                anchors.centerIn: parent
                text: root.entry.badgeText
                textFormat: Text.PlainText
                color: root.entry.badgeColor
                font: MText.adjust(MText.small, 11, 600)
            }
        }
    }
}
