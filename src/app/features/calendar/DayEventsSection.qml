pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The entries of the chosen day, with a button that adds one on that day.
// A day without entries names the weigh-ins and readings it holds, each
// opening its own screen, rather than saying that nothing was logged.
MCard {
    id: root

    required property CalendarPageState page
    readonly property int count: root.page.dayEntries.length

    signal entryTapped(string key)
    signal addTapped(date start)
    signal routeTapped(string route)

    Column {
        anchors.fill: parent
        spacing: 12

        Row {
            id: header

            width: parent.width
            spacing: 8

            Text {
                id: title

                objectName: "dayTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, header.width - add.width - pills.width - 16)
                // By the card's inner width, its padding left out.
                text: header.width < 420 ? root.page.dayTitleShort : root.page.dayTitleLong
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: MTokens.textPrimary
                font: MText.adjust(MText.bodyLarge, 16, 600)
            }

            Row {
                id: pills

                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Rectangle {
                    visible: root.page.dayIsToday
                    width: todayText.implicitWidth + 12
                    height: todayText.implicitHeight + 4
                    radius: height / 2
                    color: KitPalette.blue

                    Text {
                        id: todayText

                        anchors.centerIn: parent
                        text: L10n.t.tlToday
                        textFormat: Text.PlainText
                        color: KitPalette.onBrand
                        font: MText.adjust(MText.small, 11, 600)
                    }
                }

                Rectangle {
                    visible: root.count > 0
                    width: countText.implicitWidth + 12
                    height: countText.implicitHeight + 4
                    radius: height / 2
                    color: MTokens.at(KitPalette.blue, 0.12)

                    Text {
                        id: countText

                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: root.count
                        color: KitPalette.blue
                        font: MText.adjust(MText.small, 11, 600)
                    }
                }
            }

            Item {
                width: Math.max(0, header.width - title.width - pills.width - add.width - 3 * header.spacing)
                height: 1
            }

            GlyphButton {
                id: add

                width: 32
                height: 32
                glyph: Glyphs.plus
                Accessible.name: L10n.t.dvAdd
                onClicked: root.addTapped(root.page.proposedStart(root.page.dayShown))

                AppToolTip {
                    visible: add.hovered || add.visualFocus
                    text: L10n.t.dvAdd
                }
            }
        }

        ListView {
            width: parent.width
            height: parent.height - header.height - 12
            visible: root.count > 0
            clip: true
            spacing: 8
            model: root.page.dayEntries

            delegate: EntranceFade {
                id: item

                required property var modelData
                required property int index

                width: ListView.view.width
                height: card.implicitHeight
                delay: 40 * item.index

                PressScale {
                    width: item.width
                    height: card.implicitHeight
                    objectName: "day-" + item.modelData.key
                    Accessible.role: Accessible.Button
                    Accessible.name: item.modelData.title
                    onTapped: root.entryTapped(item.modelData.key)

                    EventCardCompact {
                        id: card

                        width: item.width
                        entry: item.modelData
                    }
                }
            }
        }

        Column {
            width: parent.width
            visible: root.count === 0
            spacing: 6
            topPadding: 12

            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.page.dayReadings.count === 0
                text: Glyphs.sun
                font.family: Glyphs.family
                font.pixelSize: 28
                color: MTokens.textTertiary
            }

            Repeater {
                model: root.page.dayReadings

                KitButton {
                    id: reading

                    required property var view

                    objectName: "dayReading-" + reading.view.kind
                    anchors.horizontalCenter: parent.horizontalCenter
                    variant: KitButtonVariant.Text
                    icon: reading.view.kind === "weighIns" ? Glyphs.weighScale : Glyphs.heartPulse
                    label: reading.view.text
                    onClicked: root.routeTapped(reading.view.route)
                }
            }

            Text {
                width: parent.width
                visible: root.page.dayReadings.count === 0
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.dvNothingThisDay
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 14, 600)
            }

            Text {
                width: parent.width
                visible: root.page.dayReadings.count === 0
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.dvNothingHint
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.small
            }
        }
    }
}
