import QtQuick
import Zivazivu.Pages
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.Features.Auth

// E-mail and password, the Google button and the link to registration.
Column {
    id: root

    property bool busy: false
    property bool passwordHidden: true

    signal signInRequested(string email, string password)
    signal googleRequested
    signal registerRequested

    spacing: 14

    function submit(): void {
        if (!root.busy)
            root.signInRequested(email.text, password.text);
    }

    EntryTextField {
        id: email

        objectName: "loginEmail"
        width: root.width
        // A user who meets the form types the e-mail at once, whichever
        // way the page is laid out.
        field.focus: true
        label: L10n.t.lpEmail
        icon: "\ue04e"
        field.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText
        onSubmitted: password.field.forceActiveFocus()
    }

    EntryTextField {
        id: password

        objectName: "loginPassword"
        width: root.width
        label: L10n.t.password
        icon: "\ue10b"
        secret: root.passwordHidden
        trailingIcon: root.passwordHidden ? "\ue0ba" : "\ue0bb"
        trailingTooltip: root.passwordHidden ? L10n.t.lpArataParola : L10n.t.lpAscundeParola
        onTrailingClicked: root.passwordHidden = !root.passwordHidden
        onSubmitted: root.submit()
    }

    AppButton {
        objectName: "login-submit"
        width: root.width
        height: 52
        enabled: !root.busy
        text: root.busy ? "" : L10n.t.lpConectare
        highlighted: true
        onClicked: root.submit()

        KitBusyIndicator {
            anchors.centerIn: parent
            running: root.busy
            visible: root.busy
            width: 24
            height: 24
            color: KitPalette.onBrand
        }
    }

    Row {
        width: root.width
        spacing: 10

        Rectangle {
            width: (root.width - orText.width - 20) / 2
            height: 1
            anchors.verticalCenter: parent.verticalCenter
            color: MTokens.hairline
        }

        Text {
            id: orText

            text: L10n.t.lpSau
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font.pixelSize: 13
        }

        Rectangle {
            width: (root.width - orText.width - 20) / 2
            height: 1
            anchors.verticalCenter: parent.verticalCenter
            color: MTokens.hairline
        }
    }

    AppButton {
        objectName: "login-google"
        width: root.width
        height: 50
        enabled: !root.busy
        text: "G   " + L10n.t.lpContinuaCuGoogle
        onClicked: root.googleRequested()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.t.lpNuAiCont
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font.pixelSize: 14
        }

        AppButton {
            objectName: "login-register"
            flat: true
            enabled: !root.busy
            text: L10n.t.lpInregistreazaTe
            onClicked: root.registerRequested()
        }
    }
}
