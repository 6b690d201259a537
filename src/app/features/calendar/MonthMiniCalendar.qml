pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The month grid: title with month buttons and an optional filter button,
// the weekday labels, the Monday-first days with their dots and the count of
// the month's entries.
MCard {
    id: root

    required property CalendarPageState page
    property bool filterButton: false

    signal filterTapped

    implicitHeight: column.implicitHeight + 32

    Column {
        id: column

        width: parent.width
        spacing: 12

        Row {
            width: parent.width
            spacing: 6

            GlyphButton {
                width: 30
                height: 30
                glyph: Glyphs.chevronLeft
                Accessible.name: L10n.t.tlPrevious
                onClicked: root.page.previousMonth()
            }

            Item {
                width: parent.width - 72 - (filter.visible ? filter.width + 18 : 0)
                height: 30
                clip: true

                Text {
                    id: title

                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: root.page.monthTitle
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.bodyLarge, 16, 600)
                    onTextChanged: arrive.restart()

                    // A new month fades in as it slides up.
                    ParallelAnimation {
                        id: arrive

                        NumberAnimation {
                            target: title
                            property: "anchors.verticalCenterOffset"
                            from: title.height * 0.35
                            to: 0
                            duration: 260
                            easing.type: Easing.OutCubic
                        }

                        NumberAnimation {
                            target: title
                            property: "opacity"
                            from: 0
                            to: 1
                            duration: 260
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }

            GlyphButton {
                width: 30
                height: 30
                glyph: Glyphs.chevronRight
                Accessible.name: L10n.t.tlNext
                onClicked: root.page.nextMonth()
            }

            GlyphLabelButton {
                id: filter

                visible: root.filterButton
                height: 30
                glyph: Glyphs.slidersHorizontal
                label: L10n.t.ueFiltru
                onClicked: root.filterTapped()

                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    visible: root.page.filter >= 0
                    width: 16
                    height: 16
                    radius: 8
                    color: KitPalette.blue

                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: "1"
                        color: KitPalette.onBrand
                        font: MText.adjust(MText.small, 10, 700)
                    }
                }
            }
        }

        Row {
            width: parent.width

            Repeater {
                model: [L10n.t.dcLu, L10n.t.dcMa, L10n.t.dcMi, L10n.t.dcJo, L10n.t.dcVi, L10n.t.dcSa, L10n.t.dcDu]

                Text {
                    required property string modelData
                    required property int index

                    width: column.width / 7
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    textFormat: Text.PlainText
                    opacity: index >= 5 ? 0.6 : 1
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.small, 12, 600)
                }
            }
        }

        Grid {
            columns: 7
            width: parent.width

            Repeater {
                model: root.page.monthCells

                DayCell {
                    required property var modelData

                    width: column.width / 7
                    cell: modelData
                    onTapped: root.page.selectDay(modelData.date)
                }
            }
        }

        Row {
            spacing: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: KitPalette.blue
            }

            Text {
                text: root.page.monthSummary
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.small

                Behavior on text {
                    SequentialAnimation {
                        NumberAnimation {
                            target: summaryFade
                            property: "opacity"
                            to: 0
                            duration: 90
                        }
                        PropertyAction {}
                        NumberAnimation {
                            target: summaryFade
                            property: "opacity"
                            to: 1
                            duration: 90
                        }
                    }
                }

                id: summaryFade
            }
        }
    }
}
