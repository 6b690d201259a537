pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// What is due today, then what comes later, in a pale blue section.
Rectangle {
    id: root

    // homeEntryView of the "today" entry.
    required property var view

    signal navigate(string route)
    signal openCalendar

    component TodayRow: PressScale {
        id: row

        required property var modelData
        property bool faint: false

        width: column.width
        height: 60
        focusRadius: 14
        Accessible.role: Accessible.Button
        Accessible.name: row.modelData.title
        onTapped: row.modelData.measure ? root.navigate(row.modelData.route) : root.openCalendar()

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: MTokens.dark ? MTokens.at(HomePalette.ink, row.faint ? 0.04 : 0.08)
                : MTokens.at(HomePalette.ink, row.faint ? 0.55 : 0.9)
        }

        Row {
            x: 10
            width: row.width - 20
            height: row.height
            spacing: 10

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: 40

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    visible: !row.modelData.measure
                    text: row.modelData.weekday ?? ""
                    textFormat: Text.PlainText
                    font: MText.adjust(MText.small, 10, 700)
                    color: HomePalette.link
                }

                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: row.modelData.measure ? row.modelData.icon : (row.modelData.day ?? "")
                    font.family: row.modelData.measure ? Glyphs.family : MText.body.family
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    color: row.modelData.measure ? MTokens.textTertiary : MTokens.textPrimary
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 50 - (row.modelData.measure === true ? 90 : 0)

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: row.modelData.title
                    textFormat: Text.PlainText
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    font: MText.adjust(MText.body, 14, 600)
                    color: MTokens.textPrimary
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    visible: text !== ""
                    text: row.modelData.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: MText.adjust(MText.small, 12, 400)
                    color: MTokens.textSecondary
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: row.modelData.measure === true
                text: L10n.t.h2Measure
                textFormat: Text.PlainText
                font: MText.adjust(MText.small, 13, 700)
                color: HomePalette.link
            }
        }
    }

    objectName: "homeTodayList"
    implicitHeight: column.implicitHeight + 32
    radius: 22
    color: MTokens.dark ? HomePalette.todayDark : HomePalette.todayLight

    Column {
        id: column

        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8

        // A layout, not a Row: a mirrored Row places the spacer from its own
        // width, which it computed from its place, and never settles.
        RowLayout {
            width: parent.width
            spacing: 8

            Text {
                text: L10n.t.h2Today
                textFormat: Text.PlainText
                font: MText.adjust(MText.body, 16, 700)
                color: MTokens.textPrimary
            }

            Rectangle {
                visible: root.view.rows.length > 0
                implicitWidth: badge.implicitWidth + 12
                implicitHeight: 20
                radius: 10
                color: MTokens.at(HomePalette.link, 0.15)

                Text {
                    id: badge

                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: root.view.rows.length
                    font: MText.adjust(MText.small, 11, 700)
                    color: HomePalette.link
                }
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: 1
            }

            Button {
                id: calendarLink

                flat: true
                text: L10n.t.calendar
                onClicked: root.openCalendar()

                contentItem: Text {
                    text: calendarLink.text
                    textFormat: Text.PlainText
                    font: MText.adjust(MText.small, 13, 600)
                    color: HomePalette.link
                }

                background: Rectangle {
                    radius: 8
                    color: "transparent"
                    border.width: calendarLink.visualFocus ? 2 : 0
                    border.color: HomePalette.link
                }
            }
        }

        Repeater {
            model: root.view.rows

            TodayRow {}
        }

        Text {
            visible: root.view.rows.length === 0
            text: L10n.t.h2NothingToday
            textFormat: Text.PlainText
            font: MText.adjust(MText.small, 13, 400)
            color: MTokens.textSecondary
        }

        Text {
            visible: root.view.later.length > 0
            topPadding: 6
            text: L10n.t.rmUpcomingTitle
            textFormat: Text.PlainText
            font: MText.adjust(MText.small, 13, 600)
            color: MTokens.textSecondary
        }

        Repeater {
            model: root.view.later

            TodayRow {
                faint: true
            }
        }
    }
}
