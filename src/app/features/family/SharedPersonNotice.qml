import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Family
import Zivazivu.Theme
import Zivazivu.L10n
import Zivazivu.Widgets

// Over the shell's first page: once per person, the notice that a person is
// now shared with another account, with the way to the share sheet.
Item {
    id: root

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

    PersonShareSheet {
        id: noticeSheet
    }

    Popup {
        id: noticePopup

        modal: true
        focus: true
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

            AppButton {
                objectName: "notice-ok"
                Layout.fillWidth: true
                highlighted: true
                text: L10n.t.asAmInteles
                onClicked: noticePopup.close()
            }

            AppButton {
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
