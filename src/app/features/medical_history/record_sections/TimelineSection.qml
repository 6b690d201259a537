pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme

// The record's newest milestones on a rail, dates on the left.
ListSectionFrame {
    id: root

    property var snapshot: null

    title: L10n.t.rsCronologie
    model: TimelineSectionModel {
        snapshot: root.snapshot
    }

    RecordCard {
        visible: root.hasEntries
        width: root.width
        horizontalPadding: 18
        verticalPadding: 0
        implicitHeight: column.implicitHeight

        Column {
            id: column

            width: parent.width

            Repeater {
                model: root.model.rows

                delegate: Row {
                    id: row

                    required property string heading
                    required property string detailText
                    required property date when
                    required property int index
                    required property bool isLast

                    width: column.width

                    Item {
                        id: dateCell

                        width: 78
                        height: dates.implicitHeight + 10

                        Column {
                            id: dates

                            y: 10
                            width: parent.width

                            Text {
                                width: parent.width
                                text: ClinicalFormat.fmtShort(row.when)
                                textFormat: Text.PlainText
                                font.family: "Inter"
                                font.pixelSize: Math.round(12.5)
                                font.weight: Font.DemiBold
                                lineHeightMode: Text.ProportionalHeight
                                lineHeight: 1.35
                                color: MTokens.textPrimary
                            }

                            Text {
                                width: parent.width
                                text: String(row.when.getFullYear())
                                textFormat: Text.PlainText
                                font.family: "Inter"
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: MTokens.textTertiary
                            }
                        }
                    }

                    TimelineRailPainter {
                        width: 22
                        height: Math.max(dateCell.height, textCell.height)
                        first: row.index === 0
                        last: row.isLast
                        lineColor: MTokens.hairline
                        dotColor: RecordPalette.accent(MTokens.dark)
                    }

                    Item {
                        id: textCell

                        width: row.width - dateCell.width - 22
                        height: texts.implicitHeight + 22

                        Column {
                            id: texts

                            anchors.left: parent.left
                            anchors.leftMargin: 8
                            anchors.right: parent.right
                            y: 10
                            spacing: 2

                            RecordText {
                                width: parent.width
                                role: RecordText.Title
                                text: row.heading
                                wrapMode: Text.Wrap
                            }

                            RecordText {
                                width: parent.width
                                visible: row.detailText.length > 0
                                role: RecordText.Secondary
                                text: row.detailText
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }
        }
    }
}
