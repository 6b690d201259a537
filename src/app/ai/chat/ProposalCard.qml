import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Ai
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One change to the record the assistant offers: what accepting does, the
// values, the condition it would be linked to, and the decision.
Rectangle {
    id: root

    required property var proposal
    property bool linkCondition: true

    readonly property bool open: root.proposal.open
    readonly property bool showsCondition: root.open && root.proposal.conditionName !== ""

    function decide(accepting: bool): void {
        if (!accepting) {
            decision.dismiss(root.proposal.id, false);
            return;
        }
        const answers = root.proposal.hasConditionId && !root.linkCondition ? [{ id: "link", text: "no" }] : [];
        decision.accept(root.proposal.id, answers, root.proposal.confirmation, "");
    }

    implicitHeight: row.implicitHeight + 20
    radius: 14
    color: AiPalette.surface
    border.width: 1
    border.color: MTokens.at(AiPalette.dim, 0.7)

    ProposalDecision {
        id: decision
    }

    ProposalDraft {
        id: cardDraft

        proposalId: root.proposal.id
    }

    Component.onCompleted: root.linkCondition = cardDraft.text("link") !== "no"
    onLinkConditionChanged: cardDraft.setText("link", root.linkCondition ? "" : "no")

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 10

        Text {
            Layout.alignment: Qt.AlignTop
            text: {
                switch (root.proposal.icon) {
                case "calendar_event":
                    return Glyphs.calendarCheck;
                case "immunization":
                    return AiGlyphs.syringe;
                case "document":
                    return Glyphs.fileText;
                case "measurement":
                    return AiGlyphs.activity;
                case "medication":
                    return Glyphs.pill;
                case "allergy":
                    return AiGlyphs.triangleAlert;
                default:
                    return AiGlyphs.thermometer;
                }
            }
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 20
            color: root.open ? AiPalette.primary : AiPalette.dim
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: root.linkCondition ? root.proposal.actionLine : root.proposal.actionLineUnlinked
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: AiPalette.secondary
            }

            Text {
                Layout.fillWidth: true
                text: root.proposal.title
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 15
                font.weight: 600
                color: AiPalette.text
            }

            Text {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.proposal.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: AiPalette.secondary
            }

            // The condition the entry would be linked to; tapping toggles the link.
            AbstractButton {
                id: chip

                Layout.topMargin: 6
                visible: root.showsCondition
                checkable: true
                checked: root.linkCondition
                enabled: !decision.busy
                focusPolicy: Qt.StrongFocus
                leftPadding: 8
                rightPadding: 8
                topPadding: 4
                bottomPadding: 4
                Accessible.name: root.proposal.conditionName
                onToggled: root.linkCondition = chip.checked

                background: Rectangle {
                    radius: 8
                    color: chip.checked ? MTokens.at(AiPalette.primary, 0.18) : "transparent"
                    border.width: 1
                    border.color: chip.checked ? AiPalette.primary : AiPalette.dim
                }

                contentItem: Row {
                    spacing: 4

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Glyphs.bandage
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 16
                        color: root.linkCondition ? AiPalette.primary : AiPalette.dim
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.proposal.conditionName
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: AiPalette.text
                    }

                    ToolButton {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.linkCondition && !decision.busy
                        width: 20
                        height: 20
                        padding: 0
                        text: Glyphs.cross
                        font.family: Glyphs.family
                        font.pixelSize: 16
                        palette.buttonText: AiPalette.secondary
                        Accessible.name: L10n.t.trClose
                        onClicked: root.linkCondition = false
                    }
                }

                FocusRing {
                    control: chip
                }
            }

            Text {
                Layout.fillWidth: true
                visible: decision.error !== ""
                text: decision.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: AiPalette.error
            }
        }

        Text {
            visible: !root.open
            text: root.proposal.outcome
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: AiPalette.secondary
        }

        KitBusyIndicator {
            visible: root.open && decision.busy
            running: visible
            implicitWidth: 18
            implicitHeight: 18
            color: AiPalette.secondary
        }

        AppButton {
            visible: root.open && !decision.busy
            flat: true
            text: L10n.t.commonCancel
            tone: AiPalette.secondary
            onClicked: root.decide(false)
        }

        AppButton {
            visible: root.open && !decision.busy
            text: L10n.t.commonAdd
            onClicked: root.decide(true)
        }
    }
}
