pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Allergies
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The active person's allergies, opened as a page of its own: what they
// react to, a field to add one, and deleting one after asking.
Item {
    id: root

    property var deleting: null
    readonly property bool failed: allergies.content === "error"

    focus: true
    Keys.onEscapePressed: PageStack.maybePop(root)
    Component.onCompleted: allergies.load()

    AllergiesPageState {
        id: allergies

        onAdded: newAllergy.clear()
    }

    Rectangle {
        anchors.fill: parent
        color: MTokens.background
    }

    Dialog {
        id: confirm

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(468, (confirm.parent ? confirm.parent.width : 516) - 48)
        modal: true
        title: L10n.t.recAllergyDeleteTitle
        onAccepted: allergies.remove(root.deleting.id)

        Label {
            width: Math.min(420, (confirm.parent ? confirm.parent.width : 516) - 96)
            text: root.deleting ? L10n.t.recAllergyDeleteBody(root.deleting.substance) : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }

        footer: DialogButtonBox {
            AppButton {
                text: L10n.t.cancel
                flat: true
                onClicked: confirm.reject()
            }

            AppButton {
                text: L10n.t.delete
                highlighted: true
                danger: true
                onClicked: confirm.accept()
            }
        }
    }

    ColumnLayout {
        x: Math.max(16, (root.width - width) / 2)
        y: 16
        width: Math.min(560, root.width - 32)
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            CircleBackButton {}

            Text {
                Layout.fillWidth: true
                text: L10n.t.rsAlergii
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 22, 800)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            TextField {
                id: newAllergy

                objectName: "allergy-new"
                Layout.fillWidth: true
                placeholderText: L10n.t.recAllergySubstance
                onAccepted: allergies.add(newAllergy.text)
            }

            AppButton {
                objectName: "allergy-add"
                text: L10n.t.commonAdd
                highlighted: true
                enabled: !allergies.saving && newAllergy.text.trim() !== ""
                onClicked: allergies.add(newAllergy.text)
            }
        }

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: allergies.content === "loading"
            running: visible
        }

        Text {
            Layout.fillWidth: true
            visible: allergies.content === "empty" || allergies.content === "error"
            text: root.failed ? L10n.t.btSaveError : L10n.t.recAllergiesEmptyHint
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.body
        }

        Repeater {
            model: allergies.allergies

            MCard {
                id: row

                required property var modelData

                Layout.fillWidth: true

                RowLayout {
                    width: parent.width
                    spacing: 12

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Text {
                            Layout.fillWidth: true
                            text: row.modelData.substance
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.body, 16, 600)
                        }

                        Text {
                            Layout.fillWidth: true
                            visible: row.modelData.detail !== ""
                            text: row.modelData.detail
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: MTokens.textSecondary
                            font: MText.small
                        }
                    }

                    AppButton {
                        flat: true
                        danger: true
                        text: L10n.t.delete
                        onClicked: {
                            root.deleting = row.modelData;
                            confirm.open();
                        }
                    }
                }
            }
        }
    }
}
