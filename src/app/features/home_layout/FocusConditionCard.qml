pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Theme

// The dark card of the condition in focus: how it goes, its measurement or
// symptoms, today's doses for it and the shortcuts.
Rectangle {
    id: root

    // homeEntryView of a "condition" entry.
    required property var view
    property DoseChecklistState doses: null

    signal navigate(string route)
    signal openCondition(real conditionId)
    // A new appointment for the condition.
    signal newEvent

    implicitHeight: column.implicitHeight + 40
    radius: 24
    gradient: Gradient {
        GradientStop { position: 0; color: HomePalette.conditionStart }
        GradientStop { position: 1; color: HomePalette.conditionEnd }
    }

    TapHandler {
        enabled: root.view.conditionId !== undefined
        onTapped: root.openCondition(root.view.conditionId)
    }

    Column {
        id: column

        x: 20
        y: 20
        width: parent.width - 40
        spacing: 10

        GlyphLabel {
            text: L10n.t.h2YourCondition
            glyph: Glyphs.chevronRight
            glyphAfter: true
            font: MText.adjust(MText.small, 12, 600)
            color: MTokens.at(HomePalette.ink, 0.8)
        }

        Text {
            width: parent.width - 86
            text: root.view.name
            textFormat: Text.PlainText
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            font: MText.adjust(MText.title, 24, 800)
            color: HomePalette.ink
        }

        Text {
            visible: text !== ""
            text: [root.view.phase, root.view.since].filter(part => part !== "").join("  ·  ")
            textFormat: Text.PlainText
            font: MText.adjust(MText.small, 12, 500)
            color: MTokens.at(HomePalette.ink, 0.85)
        }

        Row {
            width: parent.width
            spacing: 12

            Column {
                width: parent.width - (bars.visible ? bars.width + 12 : 0)
                spacing: 4

                Text {
                    width: parent.width
                    text: root.view.big + (root.view.unit !== "" ? "  " + root.view.unit : "")
                    textFormat: Text.PlainText
                    font: MText.adjust(MText.title, 22, 800)
                    color: HomePalette.ink
                }

                Text {
                    width: parent.width
                    visible: text !== ""
                    text: root.view.sub
                    textFormat: Text.PlainText
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    font: MText.adjust(MText.small, 12, 400)
                    color: MTokens.at(HomePalette.ink, 0.85)
                }
            }

            Item {
                id: bars

                readonly property var list: root.view.bars ?? []

                visible: bars.list.length > 0
                width: 150
                height: 56

                Row {
                    anchors.fill: parent

                    Repeater {
                        model: bars.list

                        Item {
                            id: day

                            required property var modelData

                            width: bars.width / bars.list.length
                            height: bars.height

                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: label.top
                                anchors.bottomMargin: 4
                                width: 13
                                height: day.modelData.height
                                radius: 5
                                color: day.modelData.last ? HomePalette.ink
                                    : MTokens.at(HomePalette.ink, day.modelData.hasValue ? 0.55 : 0.24)
                            }

                            Text {
                                id: label

                                anchors.bottom: parent.bottom
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: day.modelData.label
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                font.weight: day.modelData.last ? Font.ExtraBold : Font.Medium
                                color: MTokens.at(HomePalette.ink, 0.85)
                            }
                        }
                    }
                }

                Rectangle {
                    visible: (root.view.targetTop ?? -1) >= 0
                    y: root.view.targetTop ?? 0
                    width: parent.width
                    height: 1.5
                    color: HomePalette.lavender
                }
            }
        }

        Repeater {
            model: root.doses ? 1 : 0

            DoseChecklist {
                width: column.width
                list: root.doses
            }
        }

        AbstractButton {
            id: noMeds

            visible: root.doses === null
            width: parent.width
            height: 48
            text: root.view.noMeds
            onClicked: root.navigate("/medications")
            Keys.onReturnPressed: root.navigate("/medications")

            background: Rectangle {
                radius: 16
                color: "transparent"
                border.width: noMeds.visualFocus ? 2 : 1
                border.color: MTokens.at(HomePalette.ink, noMeds.visualFocus ? 0.9 : 0.35)
            }

            contentItem: Item {
                GlyphLabel {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    maximumWidth: parent.width - 40
                    text: noMeds.text + "   " + L10n.t.imAdd
                    glyph: Glyphs.pill
                    font: MText.adjust(MText.small, 13, 600)
                    color: HomePalette.ink
                }
            }
        }

        Flow {
            width: parent.width
            spacing: 8

            GhostButton {
                visible: root.view.measureKind !== ""
                text: root.view.measureLabel
                glyph: Glyphs.heart
                onClicked: root.navigate(root.view.measureRoute)
            }

            GhostButton {
                text: L10n.t.qasSimptom
                glyph: Glyphs.bandage
                onClicked: root.navigate("/symptoms")
            }

            GhostButton {
                text: L10n.t.qasDocument
                glyph: Glyphs.fileText
                onClicked: root.navigate("/documents")
            }

            GhostButton {
                objectName: "newAppointment"
                visible: root.view.measureKind === ""
                text: L10n.t.asProgramare
                glyph: Glyphs.calendar
                onClicked: root.newEvent()
            }
        }
    }
}
