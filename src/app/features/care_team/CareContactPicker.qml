pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.CareTeam
import Zivazivu.L10n
import Zivazivu.Theme

// The account's doctors to choose one from; `chosen` carries the contact.
Popup {
    id: root

    signal chosen(var contact)

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(440, parent ? parent.width - 32 : 440)
    height: Math.min(560, parent ? parent.height - 32 : 560)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: team.load()

    background: Rectangle {
        radius: 22
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    CareContactPickerState {
        id: team
    }

    Column {
        anchors.fill: parent
        spacing: 12

        Text {
            id: title

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.aemDinMediciiFamiliei
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.title, 0, 700)
        }

        Item {
            width: parent.width
            height: root.availableHeight - title.height - 12

            BusyIndicator {
                anchors.centerIn: parent
                visible: team.loading
                running: team.loading
            }

            Text {
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: !team.loading && team.contacts.length === 0
                text: team.failed ? L10n.t.ccpNuAmPututIncarcaAgenda : L10n.t.ccpIncaNAiTrecutNiciun
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.body
            }

            ListView {
                anchors.fill: parent
                clip: true
                spacing: 8
                model: team.contacts

                delegate: CareContactCard {
                    id: card

                    required property var modelData

                    width: ListView.view.width
                    contact: modelData
                    actionable: true
                    onClicked: {
                        root.chosen(card.modelData.contact);
                        root.close();
                    }
                }
            }
        }
    }
}
