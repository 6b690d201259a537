pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Scan
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// How a ticked product is recorded: taken just once, or kept with an
// optional schedule.
Rectangle {
    id: root

    required property ScanReviewPageState review
    required property int row
    required property var product
    readonly property bool offersTakenOnce: root.product.offersTakenOnce ?? true

    implicitHeight: panel.implicitHeight
    radius: 16
    color: MTokens.surfaceMuted

    Column {
        id: panel

        width: parent.width
        padding: 12
        spacing: 6

        ScanTakenOnceFields {
            width: parent.width - 24
            visible: root.offersTakenOnce
            review: root.review
            row: root.row
            product: root.product
        }

        Rectangle {
            width: parent.width - 24
            height: 0.5
            visible: root.offersTakenOnce && !root.product.takenOnce
            color: MTokens.hairline
        }

        ScanScheduleFields {
            width: parent.width - 24
            visible: !root.product.takenOnce && root.product.scheduleOpen
            review: root.review
            row: root.row
            product: root.product
        }

        ItemDelegate {
            id: addSchedule

            objectName: "scan-add-schedule"
            width: parent.width - 24
            visible: !root.product.takenOnce && !root.product.scheduleOpen
            text: L10n.t.srpAdaugaSchemaOptional
            Accessible.name: text
            onClicked: root.review.openSchedule(root.row)

            // On the panel's own colour in either theme.
            background: Rectangle {
                radius: 10
                color: addSchedule.down || addSchedule.hovered ? MTokens.hoverTint : "transparent"
            }

            FocusRing {
                control: addSchedule
                controlRadius: 10
            }

            contentItem: Row {
                spacing: 8

                Text {
                    textFormat: Text.PlainText
                    text: Glyphs.clock
                    font.family: Glyphs.family
                    font.pixelSize: 16
                    color: MTokens.accent
                }

                Text {
                    text: L10n.t.srpAdaugaSchemaOptional
                    textFormat: Text.PlainText
                    color: MTokens.accent
                    font: MText.adjust(MText.body, 14, 600)
                }

                Text {
                    textFormat: Text.PlainText
                    text: Glyphs.plus
                    font.family: Glyphs.family
                    font.pixelSize: 16
                    color: MTokens.accent
                }
            }
        }
    }
}
