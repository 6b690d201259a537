pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme

// The phone week list: a section per day of the shown week with its full
// cards, then the compact symptom timeline, and room at the end for the
// floating button.
Flickable {
    id: root

    required property CalendarPageState page
    property real bottomSpace: 80

    signal entryTapped(string key)
    signal editTapped(string key)
    signal deleteTapped(string key)

    clip: true
    contentHeight: days.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: days

        width: root.width
        bottomPadding: root.bottomSpace

        Repeater {
            model: root.page.weekDays

            delegate: Column {
                id: day

                required property var modelData

                width: days.width

                Rectangle {
                    width: day.width
                    height: 44
                    color: day.modelData.today ? MTokens.at(KitPalette.blue, 0.08) : "transparent"

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: MTokens.hairline
                    }

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 16
                        width: parent.width - 32
                        spacing: 8

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: day.modelData.today
                            width: todayText.implicitWidth + 10
                            height: todayText.implicitHeight + 4
                            radius: 4
                            color: KitPalette.blue

                            Text {
                                id: todayText

                                anchors.centerIn: parent
                                text: L10n.t.mlvAstazi
                                textFormat: Text.PlainText
                                color: KitPalette.onBrand
                                font.letterSpacing: 0.8
                                font.bold: true
                                font.pixelSize: 10
                            }
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: day.modelData.title
                            textFormat: Text.PlainText
                            color: day.modelData.today ? KitPalette.blue : MTokens.textPrimary
                            font: MText.adjust(MText.body, 14, 600)
                        }

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: day.modelData.entries.length > 0
                            width: countText.implicitWidth + 12
                            height: countText.implicitHeight + 4
                            radius: height / 2
                            color: MTokens.surfaceMuted

                            Text {
                                id: countText

                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: day.modelData.entries.length
                                color: MTokens.textSecondary
                                font: MText.adjust(MText.small, 11, 600)
                            }
                        }
                    }
                }

                Column {
                    id: entryColumn

                    x: 12
                    width: day.width - 24
                    topPadding: 8
                    bottomPadding: 4
                    spacing: 8

                    Repeater {
                        model: day.modelData.entries

                        EventCard {
                            required property var modelData

                            width: entryColumn.width
                            entry: modelData
                            objectName: "week-" + modelData.key
                            onTapped: root.entryTapped(modelData.key)
                            onEdit: root.editTapped(modelData.key)
                            onRemove: root.deleteTapped(modelData.key)
                        }
                    }

                    Text {
                        visible: day.modelData.entries.length === 0
                        text: L10n.t.mlvNiciunEveniment
                        textFormat: Text.PlainText
                        font.italic: true
                        color: MTokens.textTertiary
                        font.pixelSize: 13
                    }
                }
            }
        }

        // After the seven days, the compact symptom timeline.
        Item {
            width: days.width
            height: slot.implicitHeight + 12

            SymptomTimeline {
                id: slot

                x: 12
                y: 12
                width: parent.width - 24
                compact: true
                reloadToken: root.page.refreshCounter
                onChanged: root.page.load(true)
            }
        }
    }
}
