import QtQuick
import Zivazivu.Pages
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The terms and conditions a signed-in user accepts before going on.
Rectangle {
    id: root

    objectName: "termsPage"
    color: MTokens.background

    TermsAcceptancePageState {
        id: terms
    }

    readonly property var sections: [
        [L10n.t.tcWelcomeHeading, L10n.t.tcWelcomeText],
        [L10n.t.tcDisclaimerHeading, L10n.t.tcDisclaimerText],
        [L10n.t.tcPrivacyHeading, L10n.t.tcPrivacyText],
        [L10n.t.tcDutiesHeading, L10n.t.tcDutiesText],
        [L10n.t.tcAssistantHeading, L10n.t.tcAssistantText],
        [L10n.t.tcLiabilityHeading, L10n.t.tcLiabilityText],
        [L10n.t.tcChangesHeading, L10n.t.tcChangesText],
        [L10n.t.tcContactHeading, L10n.t.tcContactText]
    ]

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            x: (parent.width - width) / 2
            width: Math.min(600, root.width - 48)
            spacing: 16
            topPadding: 32
            bottomPadding: 32

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "\ue1ff"
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 56
                color: KitPalette.brandBlue
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.tcTitle
                textFormat: Text.PlainText
                color: KitPalette.brandBlue
                font.pixelSize: 28
                font.weight: Font.Bold
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: L10n.t.tcSubtitle
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.pixelSize: 16
            }

            Rectangle {
                width: parent.width
                height: 400
                radius: 12
                color: MTokens.surface
                border.width: 1
                border.color: MTokens.hairline

                ScrollView {
                    anchors.fill: parent
                    anchors.margins: 16
                    contentWidth: availableWidth
                    clip: true

                    Column {
                        width: parent.width
                        spacing: 14

                        Repeater {
                            model: root.sections

                            delegate: Column {
                                id: section

                                required property var modelData

                                width: parent.width
                                spacing: 6

                                Text {
                                    width: parent.width
                                    text: section.modelData[0]
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    color: KitPalette.brandBlue
                                    font.pixelSize: 16
                                    font.weight: Font.Bold
                                }

                                Text {
                                    width: parent.width
                                    text: section.modelData[1]
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    lineHeight: 1.5
                                    color: MTokens.textPrimary
                                    font.pixelSize: 14
                                }
                            }
                        }

                        Text {
                            text: L10n.t.tcLastUpdated(terms.lastUpdated)
                            textFormat: Text.PlainText
                            color: MTokens.textSecondary
                            font.pixelSize: 12
                            font.italic: true
                        }
                    }
                }
            }

            Row {
                objectName: "termsAcceptRow"
                spacing: 8

                CheckBox {
                    objectName: "termsCheck"
                    checked: terms.accepted
                    onToggled: terms.accepted = checked
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.t.tcAcceptLabel
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font.pixelSize: 14

                    MouseArea {
                        anchors.fill: parent
                        onClicked: terms.accepted = !terms.accepted
                    }
                }
            }

            AppButton {
                objectName: "termsContinue"
                width: parent.width
                height: 52
                enabled: !terms.saving
                highlighted: terms.accepted
                text: terms.saving ? "" : L10n.t.continue
                font.pixelSize: 16
                onClicked: terms.acceptAndContinue()

                KitBusyIndicator {
                    anchors.centerIn: parent
                    running: terms.saving
                    visible: terms.saving
                    width: 24
                    height: 24
                    color: terms.accepted ? KitPalette.onBrand : MTokens.textSecondary
                }
            }
        }
    }
}
