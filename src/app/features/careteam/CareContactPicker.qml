pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.CareTeam
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The account's doctors to choose one from, the active person's first, and
// a button that adds a new one and picks it at once; `chosen` carries the
// contact.
Popup {
    id: root

    // Made when first opened.
    property CareContactSheet form: null

    signal chosen(var contact)

    function addNew(): void {
        if (!root.form) {
            root.form = formSheet.createObject(root) as CareContactSheet;
            root.form.saved.connect(contact => {
                if (root.opened) {
                    root.chosen(contact);
                    root.close();
                }
            });
        }
        root.form.openFor(undefined, team.preselected);
    }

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

    Component {
        id: formSheet

        CareContactSheet {}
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

            KitBusyIndicator {
                anchors.centerIn: parent
                visible: team.loading
                running: team.loading
            }

            Text {
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: team.failed && !team.loading
                text: L10n.t.ccpNuAmPututIncarcaAgenda
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.body
            }

            Text {
                id: invitation

                width: parent.width
                visible: !team.loading && !team.failed && team.contacts.length === 0
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.ccpIncaNAiTrecutNiciun
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.body
            }

            ListView {
                anchors.top: invitation.visible ? invitation.bottom : parent.top
                anchors.topMargin: invitation.visible ? 12 : 0
                anchors.bottom: addNew.top
                anchors.bottomMargin: 8
                width: parent.width
                visible: !team.loading && !team.failed
                clip: true
                spacing: 8
                model: team.contacts

                delegate: ItemDelegate {
                    id: row

                    required property var modelData

                    width: ListView.view.width
                    Accessible.name: row.modelData.name
                    onClicked: {
                        root.chosen(row.modelData.contact);
                        root.close();
                    }
                    background: RowHighlight {
                        control: row
                    }

                    contentItem: RowLayout {
                        spacing: 10

                        MIconBadge {
                            icon: row.modelData.icon
                            color: row.modelData.color
                            size: 38
                        }

                        Column {
                            Layout.fillWidth: true
                            spacing: 2

                            Text {
                                width: parent.width
                                text: row.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: MTokens.textPrimary
                                font: MText.adjust(MText.body, 15, 600)
                            }

                            Text {
                                width: parent.width
                                text: row.modelData.line
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: MTokens.textSecondary
                                font: MText.small
                            }
                        }

                        RecordTagChip {
                            visible: row.modelData.chip !== ""
                            text: row.modelData.chip
                            tint: row.modelData.color
                        }
                    }
                }

            }

            AppButton {
                id: addNew

                anchors.bottom: parent.bottom
                width: parent.width
                visible: !team.loading && !team.failed
                text: L10n.t.ccpAdaugaUnMedicNou
                onClicked: root.addNew()
            }
        }
    }
}
