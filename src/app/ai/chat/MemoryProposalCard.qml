pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A fact worth remembering, with a field for each question the assistant
// asks first; typed answers stay in their fields when a decision fails.
GlassCard {
    id: root

    required property var proposal

    readonly property bool open: root.proposal.open
    readonly property var memory: root.proposal.memory

    radius: 18
    tintOpacity: root.open ? 0.16 : 0.08
    leftPadding: 14
    rightPadding: 12
    topPadding: 12
    bottomPadding: 12

    ProposalDecision {
        id: decision
    }

    ProposalDraft {
        id: cardDraft

        proposalId: root.proposal.id
    }

    // The fields are those of the questions the card first showed.
    MemoryAnswers {
        id: answers

        draft: cardDraft
        Component.onCompleted: answers.begin(root.memory.questions)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                text: root.open ? AiGlyphs.bookmarkPlus : AiGlyphs.bookmark
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 18
                color: root.open ? AiPalette.primary : AiPalette.dim
            }

            Text {
                Layout.fillWidth: true
                text: root.open ? L10n.t.mpcRetinAsta : L10n.t.mpcDeRetinut
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: 600
                color: AiPalette.dim
            }

            Text {
                visible: !root.open
                text: root.memory.outcome
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: 600
                color: AiPalette.secondary
            }
        }

        Text {
            Layout.topMargin: 6
            Layout.fillWidth: true
            text: root.memory.fact
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            lineHeight: 1.3
            font.pixelSize: 15
            font.weight: 600
            color: AiPalette.text
        }

        Repeater {
            model: answers

            delegate: MemoryAnswerField {
                id: field

                required property int index
                required property string answer

                objectName: "answer"
                Layout.topMargin: 10
                Layout.fillWidth: true
                visible: root.open
                text: field.answer
                onTextEdited: answers.setAnswer(field.index, field.text)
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

        RowLayout {
            Layout.topMargin: 10
            Layout.alignment: Qt.AlignRight
            visible: root.open
            spacing: 4

            KitBusyIndicator {
                visible: decision.busy
                running: visible
                implicitWidth: 18
                implicitHeight: 18
                color: AiPalette.secondary
            }

            AppButton {
                visible: !decision.busy
                flat: true
                text: L10n.t.commonCancel
                tone: AiPalette.secondary
                onClicked: decision.dismiss(root.proposal.id, false)
            }

            AppButton {
                visible: !decision.busy
                text: L10n.t.mpcDaRetine
                onClicked: decision.accept(root.proposal.id, answers.answers(), "", "")
            }
        }
    }
}
