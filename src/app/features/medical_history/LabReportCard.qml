pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One lab report: a dark banner with its name, date, pages and the ring of
// values in range, above one tile per group. The banner opens the report at
// its top (group -1), a tile at its group.
Item {
    id: root

    // labReportCard's map.
    required property var card

    signal opened(int group)

    readonly property int tileColumns: root.width - 24 >= 420 ? 3 : 2
    readonly property real tileWidth: (root.width - 24 - (root.tileColumns - 1) * 8) / root.tileColumns

    implicitHeight: column.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: MTokens.surface
        border.width: 1
        border.color: MTokens.hairline

        SoftShadow {
            radius: 18
            blur: 16
            offsetY: 4
            color: MTokens.at(KitPalette.shadow, MTokens.dark ? 0.25 : 0.06)
        }
    }

    Column {
        id: column

        width: root.width

        PressScale {
            id: banner

            Accessible.role: Accessible.Button
            Accessible.name: root.card.name
            focusRadius: 18
            width: parent.width
            implicitHeight: Math.max(bannerText.implicitHeight, 84) + 32
            onTapped: root.opened(-1)

            Rectangle {
                anchors.fill: parent
                radius: 18
                gradient: LabGradient {}
            }

            Column {
                id: bannerText

                x: 16
                y: 16
                width: parent.width - 32 - ring.width - 12
                spacing: 6

                Row {
                    spacing: 8

                    LabReportMark {
                        initial: root.card.initial
                        inverse: true
                        size: 30
                    }

                    PagesBadge {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.card.pages > 0
                        pages: root.card.pages
                    }
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.card.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: MText.adjust(MText.body, 16, Font.DemiBold)
                    color: KitPalette.onBrand
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.card.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: MText.adjust(MText.small, 12.5, Font.Normal)
                    color: MTokens.at(KitPalette.onBrand, 0.78)
                }
            }

            Item {
                id: ring

                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 84
                height: 84

                LabRing {
                    anchors.fill: parent
                    fraction: root.card.fraction
                    judged: root.card.judged
                }

                Column {
                    anchors.centerIn: parent

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.card.ringCount
                        textFormat: Text.PlainText
                        font: MText.adjust(MText.body, 16, Font.Bold)
                        color: KitPalette.onBrand
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.card.ringLabel
                        textFormat: Text.PlainText
                        font: MText.adjust(MText.small, 10, Font.Normal)
                        color: MTokens.at(KitPalette.onBrand, 0.8)
                    }
                }
            }
        }

        Flow {
            x: 12
            width: parent.width - 24
            topPadding: 12
            bottomPadding: 12
            spacing: 8

            Repeater {
                model: root.card.groups

                LabGroupTile {
                    id: tile

                    required property var modelData

                    width: root.tileWidth
                    tile: tile.modelData
                    onTapped: root.opened(tile.modelData.group)
                }
            }
        }
    }
}
