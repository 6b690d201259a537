pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Today's doses with the progress line; a tap on the circle or on the
// "Taken" pill records or takes back one dose at a time.
Rectangle {
    id: root

    required property DoseChecklistState list
    property color accent: HomePalette.treatmentInk

    implicitHeight: column.implicitHeight + 24
    radius: 16
    color: MTokens.at(HomePalette.ink, 0.13)

    Column {
        id: column

        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Row {
            width: parent.width
            spacing: 8

            Text {
                textFormat: Text.PlainText
                text: Glyphs.pill
                font.family: Glyphs.family
                font.pixelSize: 14
                color: HomePalette.ink
            }

            Text {
                width: parent.width - 22 - progressText.width - 8
                text: L10n.t.h2TodaysTreatment
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: MText.adjust(MText.small, 13, 600)
                color: HomePalette.ink
            }

            Text {
                id: progressText

                text: root.list.progressText
                textFormat: Text.PlainText
                font: MText.adjust(MText.small, 12, 500)
                color: MTokens.at(HomePalette.ink, 0.85)
            }
        }

        Rectangle {
            width: parent.width
            height: 4
            radius: 2
            color: MTokens.at(HomePalette.ink, 0.18)

            Rectangle {
                width: parent.width * root.list.progress
                height: parent.height
                radius: 2
                color: HomePalette.ink
            }
        }

        Repeater {
            model: root.list.doses

            Item {
                id: line

                required property var modelData
                required property int index

                width: column.width
                height: 44

                Rectangle {
                    visible: line.index > 0
                    width: parent.width
                    height: 1
                    color: MTokens.at(HomePalette.ink, 0.14)
                }

                AbstractButton {
                    id: tick

                    // Anchored, so that right to left it stands at the start.
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    // The list goes before its lines when a new layout drops the doses.
                    enabled: root.list !== null && !root.list.saving
                    Accessible.name: line.modelData.title
                    Accessible.checkable: true
                    Accessible.checked: line.modelData.taken
                    onClicked: root.list.toggle(line.index)
                    Keys.onReturnPressed: root.list.toggle(line.index)

                    contentItem: Text {
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: line.modelData.taken ? Glyphs.circleCheck : Glyphs.circle
                        visible: !line.modelData.saving
                        font.family: Glyphs.family
                        font.pixelSize: 20
                        color: line.modelData.taken ? HomePalette.ink : MTokens.at(HomePalette.ink, 0.85)
                    }

                    background: Rectangle {
                        radius: 12
                        color: "transparent"
                        border.width: tick.visualFocus ? 2 : 0
                        border.color: HomePalette.ink
                    }

                    KitBusyIndicator {
                        anchors.fill: parent
                        running: line.modelData.saving
                        visible: running
                        color: HomePalette.ink
                    }
                }

                Column {
                    anchors.left: tick.right
                    anchors.leftMargin: 10
                    anchors.right: pill.visible ? pill.left : parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter

                    // Aligned to the start whatever the script of the name.
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: line.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: MText.body.family
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        font.strikeout: line.modelData.taken
                        color: line.modelData.taken ? MTokens.at(HomePalette.ink, 0.85) : HomePalette.ink
                    }

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: line.modelData.subtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: MText.adjust(MText.small, 12, 400)
                        color: MTokens.at(HomePalette.ink, 0.75)
                    }
                }

                Button {
                    id: pill

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !line.modelData.taken
                    // The list goes before its lines when a new layout drops the doses.
                    enabled: root.list !== null && !root.list.saving
                    height: 32
                    text: L10n.t.h2Taken
                    onClicked: root.list.toggle(line.index)

                    background: Rectangle {
                        radius: 16
                        color: HomePalette.ink
                        border.width: pill.visualFocus ? 2 : 0
                        border.color: root.accent
                    }

                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        implicitHeight: children[0].implicitHeight

                        GlyphLabel {
                            anchors.centerIn: parent
                            text: pill.text
                            glyph: Glyphs.check
                            font: MText.adjust(MText.small, 12, 700)
                            color: root.accent
                        }
                    }
                }
            }
        }
    }
}
