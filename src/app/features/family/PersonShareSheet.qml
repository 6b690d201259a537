import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Family
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// Sharing one person: a fresh code with its QR code and countdown, then the
// two accounts and the way to stop sharing.
Popup {
    id: root

    property int personId: 0

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(440, (parent ? parent.width : 440) - 24)
    // A low window scrolls the panel rather than cutting it.
    height: Math.min(content.implicitHeight + 2 * root.padding, (parent ? parent.height : 720) - 24)
    padding: 20
    background: Rectangle {
        color: MTokens.surface
        radius: 24
    }
    Overlay.modal: Rectangle {
        color: MTokens.at(KitPalette.shadow, 0.25)
    }
    onOpened: {
        share.personId = root.personId;
        share.start();
    }
    onClosed: share.dismiss()

    PersonShareSheetState {
        id: share

        onCloseRequested: root.close()
    }

    Flickable {
        id: scroller

        objectName: "share-scroller"
        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content

            width: scroller.width
            spacing: 10

            RowLayout {
                spacing: 10

                MAvatar {
                    size: 44
                    name: share.displayName
                    photoUrl: share.avatarUrl
                    colors: Array.from(share.colors)
                }

                Text {
                    Layout.fillWidth: true
                    text: share.title
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textPrimary
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
            }

            ColumnLayout {
                visible: !share.sharedView
                Layout.fillWidth: true
                spacing: 8

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 232
                    height: 232
                    radius: 24
                    color: KitPalette.panel

                    KitBusyIndicator {
                        anchors.centerIn: parent
                        // Only while the sheet is open: a busy indicator spins,
                        // and asks for frames, even inside a closed popup.
                        running: root.opened && !share.hasInvite
                        visible: running
                    }

                    QrView {
                        anchors.centerIn: parent
                        visible: share.hasInvite
                        text: share.qr
                        size: 208
                        color: KitPalette.codeInk
                        opacity: share.expired ? 0.12 : 1

                        Behavior on opacity {
                            NumberAnimation { duration: 250 }
                        }
                    }
                }

                Text {
                    objectName: "share-code"
                    Layout.alignment: Qt.AlignHCenter
                    visible: share.hasInvite
                    text: share.code
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    font.letterSpacing: 4
                }

                Text {
                    objectName: "share-countdown"
                    Layout.alignment: Qt.AlignHCenter
                    visible: share.hasInvite
                    text: share.countdown
                    textFormat: Text.PlainText
                    color: share.expired ? KitPalette.dangerStrong : MTokens.textTertiary
                    font.weight: Font.DemiBold
                }

                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: share.hint
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    lineHeight: 1.4
                }

                Text {
                    text: L10n.t.fshOnceNote
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font.pixelSize: 12
                }

                AppButton {
                    objectName: "share-new-code"
                    Layout.fillWidth: true
                    enabled: !share.busy
                    text: L10n.t.fshNewCode
                    onClicked: share.newCode()
                }
            }

            ColumnLayout {
                visible: share.sharedView
                Layout.fillWidth: true
                spacing: 8

                Row {
                    objectName: "share-just-joined"
                    visible: share.justJoined
                    spacing: 8

                    Text {
                        text: Glyphs.check
                        textFormat: Text.PlainText
                        color: KitPalette.success
                        font.family: Glyphs.family
                        font.pixelSize: 22
                    }

                    Text {
                        text: share.justJoinedText
                        textFormat: Text.PlainText
                        color: KitPalette.success
                        font.pixelSize: 14
                        font.weight: Font.Bold
                    }
                }

                Repeater {
                    model: share.accounts

                    delegate: Row {
                        id: account

                        required property var modelData

                        spacing: 8

                        Text {
                            text: account.modelData.home ? Glyphs.house : Glyphs.user
                            textFormat: Text.PlainText
                            color: MTokens.accent
                            font.family: Glyphs.family
                            font.pixelSize: 18
                        }

                        Text {
                            text: account.modelData.name
                            textFormat: Text.PlainText
                            color: MTokens.textPrimary
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }
                    }
                }

                Text {
                    objectName: "share-body"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: share.confirming ? share.confirmText : share.body
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    lineHeight: 1.4
                }

                AppButton {
                    objectName: share.confirming ? "share-stop-confirm" : "share-stop"
                    Layout.fillWidth: true
                    enabled: !share.busy
                    highlighted: share.confirming
                    text: share.actionLabel
                    danger: true
                    onClicked: {
                        if (share.confirming)
                            share.stop();
                        else
                            share.confirming = true;
                    }
                }

                AppButton {
                    visible: share.confirming
                    Layout.fillWidth: true
                    flat: true
                    enabled: !share.busy
                    text: L10n.t.commonCancel
                    onClicked: share.confirming = false
                }
            }

            Text {
                Layout.fillWidth: true
                visible: share.error !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: share.error
                textFormat: Text.PlainText
                color: KitPalette.dangerStrong
            }
        }
    }

    FocusFollower {
        flickable: scroller
    }
}
