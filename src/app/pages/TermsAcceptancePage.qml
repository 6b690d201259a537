import QtQuick
import Zivazivu.Pages
import QtQuick.Controls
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
        ["Welcome to Zivazivu", "Zivazivu is a personal health assistant that helps you track and manage your health information. By using the application you agree to these terms."],
        ["1. Medical Disclaimer", "Zivazivu is not a substitute for professional medical advice, diagnosis or treatment. Always seek the advice of your physician with any question about a medical condition, and never delay seeking it because of something you read in the application."],
        ["2. Data Privacy", "Your health data is stored securely and protected with industry-standard encryption. It is not shared with third parties without your explicit consent."],
        ["3. User Responsibilities", "• Keep your account credentials confidential\n• Provide accurate health information\n• Use the application responsibly\n• Do not share your account with others"],
        ["4. AI Assistant", "The assistant gives general, educational health information, not medical advice. Medical decisions belong to qualified healthcare professionals."],
        ["5. Limitation of Liability", "The makers of Zivazivu are not liable for any damages arising from the use of, or the inability to use, the application, including decisions about your health."],
        ["6. Changes to Terms", "These terms may change at any time. Continuing to use the application after a change means that you accept the new terms."],
        ["7. Contact", "For questions about these terms, please contact our support team."]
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
                text: "Terms and Conditions"
                textFormat: Text.PlainText
                color: KitPalette.brandBlue
                font.pixelSize: 28
                font.weight: Font.Bold
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Please review and accept our terms to continue"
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
                            text: "Last updated: " + terms.lastUpdated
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
                    text: "I have read and accept the Terms and Conditions"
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
                text: terms.saving ? "" : "Continue"
                font.pixelSize: 16
                onClicked: terms.acceptAndContinue()

                BusyIndicator {
                    anchors.centerIn: parent
                    running: terms.saving
                    visible: terms.saving
                    width: 24
                    height: 24
                }
            }
        }
    }
}
