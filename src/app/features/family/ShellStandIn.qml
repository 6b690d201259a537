import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Family
import Zivazivu.State
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// Holds the shell's place until the desktop shell lands: the active person,
// the switch to another, sharing, the shared-person notice and sign-out.
Rectangle {
    id: root

    color: MTokens.background

    // In gate mode, so that "Use another account" signs out.
    ProfileEntryScreenState {
        id: people

        gate: true
    }

    SharedPersonNoticeState {
        id: notice

        onShow: (person, title, body) => {
            noticeTitle.text = title;
            noticeBody.text = body;
            noticeSheet.personId = person.id;
            noticePopup.open();
        }
        Component.onCompleted: notice.maybeShow()
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "/home"
            color: MTokens.textPrimary
            font.pixelSize: 28
            font.weight: Font.DemiBold
        }

        Repeater {
            id: entries1

            model: Array.from(people.people).map((person) => ({ "person": person, "context": root, "share": shareSheet, "look": lookSheet }))
            onItemAdded: (index, item) => item.entry = entries1.model[index]

            delegate: PersonRow {}
        }

        Button {
            objectName: "signOut"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t.fpUseOtherAccount
            onClicked: people.useAnotherAccount()
        }
    }

    PersonShareSheet {
        id: shareSheet
    }

    ProfilePhotoSheet {
        id: lookSheet
    }

    PersonShareSheet {
        id: noticeSheet
    }

    Popup {
        id: noticePopup

        modal: true
        anchors.centerIn: Overlay.overlay
        width: 420
        padding: 20
        background: Rectangle {
            color: MTokens.surface
            radius: 24
        }

        ColumnLayout {
            width: parent.width
            spacing: 10

            Text {
                id: noticeTitle

                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textPrimary
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }

            Text {
                id: noticeBody

                Layout.fillWidth: true
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
            }

            Button {
                objectName: "notice-ok"
                Layout.fillWidth: true
                highlighted: true
                text: L10n.t.asAmInteles
                onClicked: noticePopup.close()
            }

            Button {
                objectName: "notice-manage"
                Layout.fillWidth: true
                flat: true
                text: L10n.t.fshStop
                onClicked: {
                    noticePopup.close();
                    noticeSheet.open();
                }
            }
        }
    }
}
