import QtQuick
import Zivazivu.Pages
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The QR device login: the code with its countdown, and how to scan it.
Column {
    id: root

    // Each time the pane becomes active it shows a new code.
    property bool active: false

    signal approved(string customToken)

    objectName: "login-qr-pane"
    spacing: 16

    QrLoginPaneState {
        id: pane

        active: root.active
        onApproved: token => root.approved(token)
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 220
        radius: 16
        color: KitPalette.panel

        KitBusyIndicator {
            anchors.centerIn: parent
            running: visible
            visible: pane.state === QrLoginPaneState.Loading || pane.state === QrLoginPaneState.Approving
        }

        QrView {
            objectName: "login-qr"
            anchors.centerIn: parent
            visible: pane.state === QrLoginPaneState.Waiting
            text: pane.qrText
            size: 196
            color: KitPalette.codeInk
            Accessible.name: L10n.t.qvCodQr
        }

        Column {
            anchors.centerIn: parent
            spacing: 12
            visible: pane.state === QrLoginPaneState.Expired || pane.state === QrLoginPaneState.Rejected || pane.state === QrLoginPaneState.Error

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: pane.state === QrLoginPaneState.Rejected ? "\ue051" : "\ue249"
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 40
                color: KitPalette.codeCaption
            }

            KitButton {
                objectName: "login-qr-retry"
                anchors.horizontalCenter: parent.horizontalCenter
                icon: Glyphs.refresh
                label: L10n.t.fshNewCode
                onClicked: pane.begin()
            }
        }
    }

    Text {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: MTokens.textSecondary
        font.pixelSize: 14
        textFormat: Text.PlainText
        text: {
            switch (pane.state) {
            case QrLoginPaneState.Loading:
                return L10n.t.lpPregatimCodul;
            case QrLoginPaneState.Waiting:
                return L10n.t.lpCodulExpiraIn(pane.countdown);
            case QrLoginPaneState.Approving:
                return L10n.t.lpTelefonulAAprobatTeConectam;
            case QrLoginPaneState.Expired:
                return L10n.t.lpCodulAExpiratGenereazaUnul;
            case QrLoginPaneState.Rejected:
                return L10n.t.lpConectareaAFostRefuzataDe;
            default:
                return L10n.t.lpNuAmPututPregatiCodul;
            }
        }
    }

    Repeater {
        model: [L10n.t.lpDeschideZivazivuPeTelefon, L10n.t.lpSetariConectarePeMacSau, L10n.t.lpScaneazaCodulSiConfirma]

        delegate: Row {
            id: step

            required property string modelData
            required property int index

            spacing: 10

            GradientFill {
                width: 24
                height: 24
                radius: 12
                colors: [KitPalette.brandCyan, KitPalette.brandBlue, KitPalette.brandViolet]

                Text {
                    anchors.centerIn: parent
                    text: step.index + 1
                    textFormat: Text.PlainText
                    color: KitPalette.onBrand
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: step.modelData
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font.pixelSize: 14
            }
        }
    }
}
