pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The next appointments, analyses and medication entries of the month
// list, the first `maxItems` of them, with the count of all.
MCard {
    id: root

    required property CalendarPageState page
    property int maxItems: 5
    readonly property int count: root.page.upcoming.length

    signal entryTapped(string key)
    signal filterTapped

    Column {
        anchors.fill: parent
        spacing: 12

        Row {
            id: header

            width: parent.width
            spacing: 8

            Text {
                id: title

                anchors.verticalCenter: parent.verticalCenter
                text: L10n.t.ueEvenimenteViitoare
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.bodyLarge, 16, 600)
            }

            Rectangle {
                id: pill

                anchors.verticalCenter: parent.verticalCenter
                width: countText.implicitWidth + 12
                height: countText.implicitHeight + 4
                radius: height / 2
                color: MTokens.at(KitPalette.blue, 0.12)
                scale: root.count > 0 ? 1 : 0

                Behavior on scale {
                    NumberAnimation {
                        duration: 180
                    }
                }

                Text {
                    id: countText

                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: root.count
                    color: KitPalette.blue
                    font: MText.adjust(MText.small, 11, 600)
                }
            }

            Item {
                width: Math.max(0, header.width - title.width - pill.width - filter.width - 3 * header.spacing)
                height: 1
            }

            GlyphLabelButton {
                id: filter

                glyph: Glyphs.slidersHorizontal
                label: L10n.t.ueFiltru
                onClicked: root.filterTapped()
            }
        }

        ListView {
            width: parent.width
            height: parent.height - header.height - 12
            visible: root.count > 0
            clip: true
            spacing: 8
            model: Math.min(root.count, root.maxItems)

            delegate: PressScale {
                id: item

                required property int index
                readonly property var modelData: root.page.upcoming[item.index]

                width: ListView.view.width
                height: card.implicitHeight
                objectName: item.modelData.key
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

        Column {
            width: parent.width
            visible: root.count === 0
            spacing: 6
            topPadding: 12

            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: Glyphs.calendarCheck
                font.family: Glyphs.family
                font.pixelSize: 28
                color: MTokens.textTertiary
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.ueNiciunEvenimentProgramat
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 14, 600)
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.ueAdaugaUnEvenimentPentruA
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.small
            }
        }
    }
}
