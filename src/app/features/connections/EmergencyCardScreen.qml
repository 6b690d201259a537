pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.BloodType
import Zivazivu.Features.Connections
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The active person's emergency card as a rescuer sees it, with what it
// shows, its link copied or enlarged, and a new link in place of the old.
Item {
    id: root

    readonly property var card: emergency.card
    // Set while the allergies page lies over this one.
    property bool reloadOnReturn: false

    function editBlood(): void {
        if (emergency.person)
            bloodPrompt.editFor(emergency.person);
    }

    function choose(action: string): void {
        if (action === "contact")
            contactDialog.openWith(root.card.contact);
        else if (action === "allergies" && PageStack.pushHosted(root, L10n.t.rsAlergii, pages.allergies, true))
            root.reloadOnReturn = true;
    }

    function showBig(): void {
        if (root.card.link)
            bigQr.open();
    }

    focus: true
    Keys.onEscapePressed: PageStack.maybePop(root)
    Component.onCompleted: emergency.load()
    // The page stack shows this page again when the allergies page closes.
    onVisibleChanged: {
        if (root.visible && root.reloadOnReturn) {
            root.reloadOnReturn = false;
            emergency.load();
        }
    }

    EmergencyCardScreenState {
        id: emergency
    }

    EmergencyCardPages {
        id: pages
    }

    BigQr {
        id: bigQr

        screen: emergency
    }

    // Stores the code on the card's person; the card is read again once it
    // is stored, a cancelled edit changes nothing.
    BloodTypePrompt {
        id: bloodPrompt

        parentItem: root
        onSaved: emergency.load()
    }

    ContactDialog {
        id: contactDialog

        onSaved: (name, relation, phone) => emergency.saveContact(name, relation, phone)
    }

    AppDialog {
        id: rotateDialog

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(468, (rotateDialog.parent ? rotateDialog.parent.width : 516) - 48)
        modal: true
        title: L10n.t.ecRotateTitle
        onAccepted: emergency.rotate()

        Label {
            width: Math.min(420, (rotateDialog.parent ? rotateDialog.parent.width : 516) - 96)
            text: L10n.t.ecRotateBody
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }

        footer: DialogButtonBox {
            AppButton {
                text: L10n.t.cancel
                flat: true
                onClicked: rotateDialog.reject()
            }

            AppButton {
                objectName: "ec-rotate-confirm"
                text: L10n.t.ecRotateConfirm
                highlighted: true
                tone: KitPalette.emergency
                onClicked: rotateDialog.accept()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: MTokens.background
    }

    ColumnLayout {
        anchors.centerIn: parent
        visible: emergency.status === "error"
        spacing: 8

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t.ecLoadError
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.body
        }

        AppButton {
            objectName: "ec-retry"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: L10n.t.retry
            onClicked: emergency.load()
        }
    }

    KitBusyIndicator {
        anchors.centerIn: parent
        visible: emergency.status === "loading"
        running: visible
    }

    KitBusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        z: 1
        visible: emergency.status === "shown" && emergency.refreshing
        running: visible
    }

    Flickable {
        id: list

        anchors.fill: parent
        visible: emergency.status === "shown"
        contentHeight: content.implicitHeight + 48
        clip: true
        onDragEnded: {
            if (list.contentY < -72)
                emergency.load();
        }
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content

            x: Math.max(16, (list.width - width) / 2)
            y: 16
            width: Math.min(560, list.width - 32)
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                CircleBackButton {
                    objectName: "ec-back"
                }

                Text {
                    Layout.fillWidth: true
                    text: L10n.t.btEmergencyChip
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 22, 800)
                }
            }

            MedicalCard {
                Layout.fillWidth: true
                screen: emergency
                onBloodRequested: root.editBlood()
                onFieldChosen: action => root.choose(action)
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                AppButton {
                    objectName: "ec-show-big"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: L10n.t.ecShowBig
                    glyph: Glyphs.qrCode
                    tone: KitPalette.emergency
                    onClicked: root.showBig()
                }

                AppButton {
                    objectName: "ec-copy"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: L10n.t.esCopiazaLinkul
                    glyph: Glyphs.copy
                    highlighted: true
                    tone: KitPalette.emergency
                    onClicked: emergency.copyLink()
                }
            }

            MCard {
                Layout.fillWidth: true

                ColumnLayout {
                    width: parent.width
                    spacing: 4

                    Text {
                        Layout.fillWidth: true
                        text: L10n.format.upperCased(L10n.t.ecWhatShows)
                        textFormat: Text.PlainText
                        color: MTokens.textSecondary
                        font: MText.adjust(MText.small, 12, 700)
                    }

                    Repeater {
                        model: root.card.switches ?? []

                        KitSwitch {
                            id: row

                            required property var modelData

                            objectName: "ec-switch-" + row.modelData.key
                            Layout.fillWidth: true
                            text: row.modelData.label
                            enabled: !emergency.busy
                            checked: row.modelData.on
                            // The row moves only when the answer's card arrives.
                            onToggled: {
                                row.checked = Qt.binding(() => row.modelData.on);
                                emergency.toggle(row.modelData.key, !row.modelData.on);
                            }
                        }
                    }
                }
            }

            AppButton {
                objectName: "ec-rotate"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                text: L10n.t.ecRotate
                glyph: Glyphs.refresh
                tone: KitPalette.emergency
                onClicked: rotateDialog.open()
            }
        }
    }
}
