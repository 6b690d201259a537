import QtQuick
import Zivazivu.L10n
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The account's card: its e-mail, log out, and deletion of the account.
MCard {
    id: root

    required property PersonalInfoPageState page

    signal logoutAsked
    signal deleteAsked

    padding: 0
    implicitHeight: rows.implicitHeight

    Column {
        id: rows

        width: parent.width

        Row {
            x: 16
            width: parent.width - 32
            height: 60
            spacing: 12

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Glyphs.mail
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 20
                color: MTokens.accent
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40

                Text {
                    text: L10n.t.mpCont
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: MTokens.textTertiary
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.page.email
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.pixelSize: 15
                    color: MTokens.textPrimary
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 0.5
            color: MTokens.hairline
        }

        SettingsRow {
            width: parent.width
            icon: Glyphs.logOut
            label: L10n.t.logout
            destructive: true
            onActivated: root.logoutAsked()
        }

        Rectangle {
            width: parent.width
            height: 0.5
            color: MTokens.hairline
        }

        SettingsRow {
            width: parent.width
            height: 64
            icon: Glyphs.trash
            label: L10n.t.pipDeleteAccount
            hint: L10n.t.pipDeleteAccountHint
            destructive: true
            busy: root.page.deleting
            onActivated: root.deleteAsked()
        }
    }
}
