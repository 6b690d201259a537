import QtQuick
import Zivazivu.Features.Auth
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Features.Profile

// Creates an e-mail and password account; reached from the login page's
// "Sign up" link and from the route "/register".
Rectangle {
    id: root

    objectName: "registerScreen"
    color: MTokens.background

    RegisterScreenState {
        id: state
    }

    function submit(): void {
        state.submit(firstName.text, lastName.text, email.text, password.text, confirmation.text);
    }

    function recheck(): void {
        state.recheck(firstName.text, lastName.text, email.text, password.text, confirmation.text);
    }

    // Anchored, not placed, so that a right-to-left language mirrors them.
    CircleBackButton {
        id: back

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 16
        z: 1
        popsByDefault: !state.loading
        Accessible.name: L10n.t.commonBack
    }

    Text {
        anchors.left: back.right
        anchors.leftMargin: 10
        anchors.verticalCenter: back.verticalCenter
        text: L10n.t.register
        textFormat: Text.PlainText
        color: MTokens.textPrimary
        font.pixelSize: 19
        font.weight: Font.DemiBold
    }

    ScrollView {
        id: scroll

        anchors.fill: parent
        anchors.topMargin: 64
        contentWidth: availableWidth

        Column {
            x: (parent.width - width) / 2
            width: Math.min(420, root.width - 48)
            spacing: 14
            topPadding: 8
            bottomPadding: 24

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "\ue1a2"
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 80
                color: KitPalette.brandBlue
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.rsCreeazaUnContNou
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font.pixelSize: 24
                font.weight: Font.Bold
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.rsCompleteazaDatelePentruATe
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.pixelSize: 15
            }

            ErrorBox {
                visible: state.errorText !== ""
                width: parent.width
                message: state.errorText
            }

            EntryTextField {
                id: firstName

                objectName: "registerFirstName"
                width: parent.width
                label: L10n.t.rsPrenumele
                icon: "\ue19f"
                enabled: !state.loading
                error: state.firstNameError
                onTextChanged: root.recheck()
            }

            EntryTextField {
                id: lastName

                objectName: "registerLastName"
                width: parent.width
                label: L10n.t.lastName
                icon: "\ue19f"
                enabled: !state.loading
                error: state.lastNameError
                onTextChanged: root.recheck()
            }

            Column {
                width: parent.width
                spacing: 4

                Text {
                    text: L10n.t.rsGen
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }

                GenderChips {
                    objectName: "registerGender"
                    width: parent.width
                    interactive: !state.loading
                    value: state.gender
                    labels: [L10n.t.obSexFemale, L10n.t.obSexMale, L10n.t.rsPreferSaNuSpecific]
                    onChosen: value => state.gender = value
                }
            }

            Column {
                width: parent.width
                spacing: 4

                Text {
                    text: L10n.t.rsDataNasterii
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }

                PressScale {
                    width: parent.width
                    height: 50
                    interactive: !state.loading
                    onTapped: picker.open()

                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        color: MTokens.surfaceMuted

                        Row {
                            anchors.left: parent.left
                            anchors.leftMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8

                            Text {
                                text: "\ue063"
                                textFormat: Text.PlainText
                                font.family: Glyphs.family
                                font.pixelSize: 18
                                color: MTokens.textTertiary
                            }

                            Text {
                                text: state.birthDateText !== "" ? state.birthDateText : L10n.t.rsSelecteazaDataNasterii
                                textFormat: Text.PlainText
                                color: state.birthDateText !== "" ? MTokens.textPrimary : MTokens.textTertiary
                                font.pixelSize: 15
                            }
                        }
                    }
                }
            }

            EntryTextField {
                id: email

                objectName: "registerEmail"
                width: parent.width
                label: L10n.t.lpEmail
                icon: "\ue04e"
                enabled: !state.loading
                error: state.emailError
                onTextChanged: root.recheck()
                field.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText
            }

            EntryTextField {
                id: password

                property bool hidden: true

                objectName: "registerPassword"
                width: parent.width
                label: L10n.t.password
                icon: "\ue10b"
                secret: password.hidden
                trailingIcon: password.hidden ? "\ue0ba" : "\ue0bb"
                enabled: !state.loading
                error: state.passwordError
                onTextChanged: root.recheck()
                onTrailingClicked: password.hidden = !password.hidden
            }

            EntryTextField {
                id: confirmation

                property bool hidden: true

                objectName: "registerConfirmation"
                width: parent.width
                label: L10n.t.rsConfirmaParola
                icon: "\ue10b"
                secret: confirmation.hidden
                trailingIcon: confirmation.hidden ? "\ue0ba" : "\ue0bb"
                enabled: !state.loading
                error: state.confirmationError
                onTextChanged: root.recheck()
                onTrailingClicked: confirmation.hidden = !confirmation.hidden
                onSubmitted: root.submit()
            }

            AppButton {
                objectName: "registerSubmit"
                width: parent.width
                height: 52
                enabled: !state.loading
                text: state.loading ? "" : L10n.t.rsCreeazaCont
                onClicked: root.submit()

                KitBusyIndicator {
                    anchors.centerIn: parent
                    running: state.loading
                    visible: state.loading
                    width: 24
                    height: 24
                }
            }

            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                enabled: !state.loading
                text: L10n.t.rsAiDejaContConecteazaTe
                onClicked: PageStack.maybePop(root)
            }
        }
    }

    KitDatePicker {
        id: picker

        title: L10n.t.rsDataNasterii
        doneLabel: L10n.t.obDoneLabel
        first: state.pickerFirst
        last: state.pickerLast
        initial: state.pickerStart
        onChosen: date => state.chooseBirthDate(date)
    }

    FocusFollower {
        flickable: scroll.contentItem as Flickable
    }
}
