pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A symptom check-in: one tap says how the symptom is now, the close mark
// skips it; the card then shows what was noted.
GlassCard {
    id: root

    required property var proposal

    readonly property bool open: root.proposal.open
    readonly property var symptom: root.proposal.symptom

    radius: 18
    tintOpacity: root.open ? 0.16 : 0.08
    leftPadding: 14
    rightPadding: 14
    topPadding: 12
    bottomPadding: 12

    ProposalDecision {
        id: decision
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                text: AiGlyphs.activity
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 18
                color: root.open ? AiPalette.primary : AiPalette.dim
            }

            Text {
                Layout.fillWidth: true
                text: root.symptom.prompt
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: 600
                color: AiPalette.dim
            }

            GlassToolButton {
                visible: root.open && !decision.busy
                glyph: Glyphs.cross
                glyphSize: 18
                tip: L10n.t.btSkip
                onClicked: decision.dismiss(root.proposal.id, true)
            }
        }

        Text {
            Layout.topMargin: 4
            Layout.fillWidth: true
            text: root.symptom.name
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            lineHeight: 1.3
            font.pixelSize: 15
            font.weight: 600
            color: AiPalette.text
        }

        Text {
            Layout.fillWidth: true
            visible: root.symptom.lastNoted !== ""
            text: root.symptom.lastNoted
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: AiPalette.dim
        }

        Text {
            Layout.topMargin: 10
            visible: !root.open
            text: root.symptom.result
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.Medium
            color: AiPalette.text
        }

        Flow {
            Layout.topMargin: 10
            Layout.fillWidth: true
            visible: root.open
            spacing: 8

            Repeater {
                model: root.symptom.options

                delegate: AbstractButton {
                    id: chip

                    required property var modelData
                    readonly property bool selected: decision.pending === chip.modelData.value
                    readonly property color tone: chip.modelData.tone === "good" ? AiPalette.good : chip.modelData.tone === "bad" ? AiPalette.error : AiPalette.primary

                    enabled: !decision.busy
                    opacity: chip.enabled || chip.selected ? 1 : 0.5
                    focusPolicy: Qt.StrongFocus
                    leftPadding: 14
                    rightPadding: 14
                    topPadding: 9
                    bottomPadding: 9
                    Accessible.name: chip.modelData.label
                    onClicked: decision.accept(root.proposal.id, [{ id: "status", text: chip.modelData.value }], "", chip.modelData.value)

                    background: Rectangle {
                        radius: height / 2
                        color: MTokens.at(chip.tone, 0.16)
                        border.width: 0.9
                        border.color: MTokens.at(chip.tone, 0.55)
                    }

                    // Held in place while the spinner stands for it.
                    contentItem: Text {
                        opacity: chip.selected ? 0 : 1
                        text: chip.modelData.label
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.weight: 600
                        color: AiPalette.text
                    }

                    KitBusyIndicator {
                        anchors.centerIn: parent
                        visible: chip.selected
                        running: visible
                        width: 16
                        height: 16
                        color: AiPalette.text
                    }

                    FocusRing {
                        control: chip
                        controlRadius: chip.height / 2
                    }
                }
            }
        }

        Text {
            Layout.topMargin: 6
            Layout.fillWidth: true
            visible: decision.error !== ""
            text: decision.error
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: AiPalette.error
        }
    }
}
