import QtQuick
import Zivazivu.Pages
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n
import Zivazivu.State
import Zivazivu.Features.Auth

// The screen of a user without a session: e-mail and password, Google, or
// a QR code approved from the phone.
Item {
    id: root

    readonly property bool wide: root.width >= 900
    property bool qrChosen: false

    objectName: "loginPage"

    LoginPageState {
        id: login

        onChanged: {
            if (login.qrMode)
                root.qrChosen = true;
        }
    }

    LoginBackdrop {
        anchors.fill: parent
    }

    FirstFrameMark {
        name: "the login page"
    }

    Item {
        id: wideArea

        objectName: "loginPanel"
        visible: root.wide
        anchors.centerIn: parent
        width: Math.min(1120, root.width) - 48
        // Taller than 720 when the card needs it (an error banner above the
        // fields) and the window has the room; else the card scrolls.
        height: Math.min(Math.max(720, card.height + 48), root.height) - 48

        // Each layout builds its own story once it is first shown.
        Loader {
            anchors.left: parent.left
            width: parent.width - 412 - 24
            height: parent.height
            active: root.wide

            sourceComponent: StoryPanel {}
        }

        // The card's scroll passes the focus on to the e-mail field.
        ScrollView {
            objectName: "loginCardScroll"
            focus: root.wide
            anchors.right: parent.right
            width: 412
            height: parent.height
            contentWidth: availableWidth
            clip: true

            Item {
                id: wideSlot

                width: 412
                implicitHeight: Math.max(card.height, wideArea.height)
            }
        }
    }

    ScrollView {
        visible: !root.wide
        focus: !root.wide
        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            width: root.width
            spacing: 24

            Loader {
                x: 16
                width: parent.width - 32
                height: 250
                active: !root.wide

                sourceComponent: StoryPanel {
                    compact: true
                }
            }

            Item {
                id: narrowSlot

                x: (parent.width - width) / 2
                width: Math.min(460, parent.width - 32)
                height: card.height
            }

            AuthDiagNote {
                width: parent.width
                text: login.diagnosticsText
                onClearRequested: login.clearDiagnostics()
            }
        }
    }

    MCard {
        id: card

        objectName: "loginCard"
        parent: root.wide ? wideSlot : narrowSlot
        width: parent.width
        y: root.wide ? Math.max(0, (parent.height - height) / 2) : 0
        radius: 24
        padding: 28

        Column {
            width: parent.width
            spacing: 16

            // Left out where the window is too low for the whole card with
            // it (an error banner, Arabic's taller lines), so that the card
            // fits without scrolling.
            KitPicture {
                visible: root.wide && form.implicitHeight + 2 * card.padding + 76 + 48 <= root.height - 48
                anchors.horizontalCenter: parent.horizontalCenter
                name: "zivazivu_logo"
                size: 60
            }

            Column {
                id: form

                width: parent.width
                spacing: 16

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.t.lpBunVenit
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font.pixelSize: 28
                    font.weight: Font.Bold
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: login.qrMode ? L10n.t.lpScaneazaCodulCuTelefonul : L10n.t.lpConecteazaTePentruAContinua
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font.pixelSize: 15
                }

                ModeSwitch {
                    width: parent.width
                    qrMode: login.qrMode
                    onModeChosen: qr => login.qrMode = qr
                }

                ErrorBox {
                    visible: login.errorText !== ""
                    width: parent.width
                    message: login.errorText
                }

                EmailForm {
                    width: parent.width
                    visible: !login.qrMode
                    opacity: visible ? 1 : 0
                    busy: login.busy
                    onSignInRequested: (email, password) => login.signIn(email, password)
                    onGoogleRequested: login.signInWithGoogle()
                    onRegisterRequested: RootNavigator.push("/register")

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 220
                            easing.type: Easing.OutCubic
                        }
                    }
                }

                // Built when the QR mode is first chosen, then kept.
                Loader {
                    id: qrPane

                    width: parent.width
                    visible: login.qrMode
                    active: root.qrChosen
                    opacity: visible ? 1 : 0
                    onLoaded: (qrPane.item as QrLoginPane).approved.connect(token => login.signInWithApproval(token))

                    // It polls only while shown.
                    sourceComponent: QrLoginPane {
                        active: visible
                    }

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 220
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }
        }
    }
}
