pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The dark card of the condition in focus, in the condition's own colours:
// how it goes, its pregnancy week, measurement or symptoms, today's doses
// for it and the shortcuts.
FocusFrame {
    id: root

    // homeEntryView of a "condition" entry.
    required property var view
    property DoseChecklistState doses: null

    signal navigate(string route)
    signal openCondition(real conditionId)
    // A new appointment for the condition.
    signal newEvent

    base: root.view.base
    deep: root.view.deep
    accent: root.view.accent
    art: root.view.art
    interactive: root.view.conditionId !== undefined
    Accessible.name: root.view.name
    onTapped: root.openCondition(root.view.conditionId)

    FocusCaption {
        text: L10n.t.h2YourCondition
    }

    Text {
        width: parent.width - 86
        // Explicit, so that a mirrored card puts a Latin name at its start.
        horizontalAlignment: Text.AlignLeft
        text: root.view.name
        textFormat: Text.PlainText
        maximumLineCount: 2
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        font: MText.adjust(MText.title, 24, 800)
        color: HomePalette.ink
    }

    Flow {
        width: parent.width
        visible: root.view.phase !== "" || root.view.since !== ""
        spacing: 8

        OnPill {
            objectName: "phasePill"
            visible: root.view.phase !== ""
            text: root.view.phase
            glyph: root.view.phaseIcon
        }

        Text {
            height: 24
            visible: root.view.since !== ""
            verticalAlignment: Text.AlignVCenter
            text: root.view.since
            textFormat: Text.PlainText
            font: MText.adjust(MText.small, 12.5, 400)
            color: MTokens.at(HomePalette.ink, 0.85)
        }
    }

    Column {
        objectName: "pregnancyBlock"
        visible: root.view.pregnant === true
        width: parent.width
        spacing: 4

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.view.big
            textFormat: Text.PlainText
            font: MText.adjust(MText.title, 22, 800)
            color: HomePalette.ink
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.view.sub
            textFormat: Text.PlainText
            font: MText.adjust(MText.small, 13, 500)
            color: MTokens.at(HomePalette.ink, 0.85)
        }

        Rectangle {
            width: parent.width
            height: 5
            radius: 2.5
            color: MTokens.at(HomePalette.ink, 0.18)

            Rectangle {
                objectName: "pregnancyProgress"
                width: parent.width * (root.view.pregnancyProgress ?? 0)
                height: parent.height
                radius: 2.5
                color: HomePalette.ink
            }
        }
    }

    Row {
        visible: root.view.pregnant !== true
        width: parent.width
        spacing: 12

        Column {
            width: parent.width - (weekBars.visible ? weekBars.width + 12 : 0)
            spacing: 4

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.view.big + (root.view.unit !== "" ? "  " + root.view.unit : "")
                textFormat: Text.PlainText
                font: MText.adjust(MText.title, 22, 800)
                color: HomePalette.ink
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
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

        FocusWeekBars {
            id: weekBars

            bars: root.view.bars ?? []
            targetTop: root.view.targetTop ?? -1
            accent: root.view.accent
        }
    }

    Repeater {
        model: root.doses ? 1 : 0

        DoseChecklist {
            width: root.width - 36
            list: root.doses
            accent: root.view.base
        }
    }

    PressScale {
        id: noMeds

        objectName: "noMedsRow"
        visible: root.doses === null
        width: parent.width
        height: Math.max(48, noMedsText.implicitHeight + 20)
        focusRadius: 16
        Accessible.role: Accessible.Button
        Accessible.name: root.view.noMeds
        onTapped: root.navigate("/medications")

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: MTokens.at(HomePalette.ink, 0.35)
        }

        Text {
            id: noMedsIcon

            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: Glyphs.pill
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 16
            color: HomePalette.ink
        }

        Text {
            id: noMedsText

            anchors.left: noMedsIcon.right
            anchors.leftMargin: 8
            anchors.right: addPill.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            text: root.view.noMeds
            textFormat: Text.PlainText
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            font: MText.adjust(MText.small, 13, 600)
            color: HomePalette.ink
        }

        OnPill {
            id: addPill

            objectName: "noMedsAdd"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 30
            text: L10n.t.imAdd
            glyph: Glyphs.plus
        }
    }

    GhostButtons {
        width: parent.width
        entries: (root.view.measureKind !== "" ? [{
                    name: "measure",
                    label: root.view.measureLabel,
                    glyph: root.view.measureIcon
                }] : []).concat([{
                    name: "symptom",
                    label: L10n.t.qasSimptom,
                    glyph: Glyphs.bandage
                }, {
                    name: "document",
                    label: L10n.t.qasDocument,
                    glyph: Glyphs.fileText
                }], root.view.measureKind === "" ? [{
                    name: "newAppointment",
                    label: L10n.t.asProgramare,
                    glyph: Glyphs.calendar
                }] : [])
        onChosen: name => {
            if (name === "measure")
                root.navigate(root.view.measureRoute);
            else if (name === "symptom")
                root.navigate("/symptoms");
            else if (name === "document")
                root.navigate("/documents");
            else
                root.newEvent();
        }
    }
}
