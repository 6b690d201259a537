pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Family
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// Joining a person another account shares: type the code, see who it is,
// say who they are to you and add them.
Popup {
    id: root

    signal joined(int personId)

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(520, (parent ? parent.width : 520) - 24)
    padding: 20
    background: Rectangle {
        color: MTokens.surface
        radius: 24
    }
    onOpened: {
        codeField.text = "";
        join.reset();
    }

    JoinPersonScreenState {
        id: join

        onJoined: (personId) => {
            root.joined(personId);
            root.close();
        }
    }

    ColumnLayout {
            width: parent.width
            spacing: 10

            Text {
                text: L10n.t.fshScanRow
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }

            ColumnLayout {
                visible: join.phase === JoinPersonScreenState.Input || join.phase === JoinPersonScreenState.Checking
                Layout.fillWidth: true

                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: L10n.t.fshJoinTypeHint
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                }

                Text {
                    text: L10n.t.fshJoinCodeLabel
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                    color: MTokens.textPrimary
                }

                KitTextField {
                    id: codeField

                    objectName: "join-code-field"
                    Layout.fillWidth: true
                    placeholderText: "ABCD-EFGH"
                    font.pixelSize: 20
                    font.letterSpacing: 3
                    enabled: join.phase === JoinPersonScreenState.Input
                    onAccepted: join.submit(codeField.text)
                }

                AppButton {
                    objectName: "join-code-continue"
                    Layout.fillWidth: true
                    highlighted: true
                    enabled: join.phase === JoinPersonScreenState.Input
                    text: join.phase === JoinPersonScreenState.Checking ? "…" : L10n.t["continue"]
                    onClicked: join.submit(codeField.text)
                }

                Text {
                    objectName: "join-message"
                    Layout.fillWidth: true
                    visible: join.message !== ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: join.message
                    textFormat: Text.PlainText
                    color: KitPalette.dangerStrong
                    font.weight: Font.DemiBold
                }
            }

            ColumnLayout {
                visible: join.phase === JoinPersonScreenState.Preview || join.phase === JoinPersonScreenState.Joining
                Layout.fillWidth: true

                MAvatar {
                    Layout.alignment: Qt.AlignHCenter
                    size: 88
                    name: join.previewName
                    photoUrl: join.previewAvatar
                }

                Text {
                    objectName: "join-preview-name"
                    Layout.alignment: Qt.AlignHCenter
                    text: join.previewName
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }

                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: join.previewFrom
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                }

                Text {
                    text: L10n.t.fshJoinRelation
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                    color: MTokens.textPrimary
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: join.relations

                        delegate: ChoiceChip {
                            id: relationChip

                            required property var modelData

                            key: relationChip.modelData.key
                            label: relationChip.modelData.label
                            chosenKey: join.relation
                            namePrefix: "join-relation-"
                            onChosen: key => join.chooseRelation(key)
                        }
                    }
                }

                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: join.previewExplain
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                }

                AppButton {
                    objectName: "join-add"
                    Layout.fillWidth: true
                    highlighted: true
                    enabled: join.phase === JoinPersonScreenState.Preview
                    text: join.phase === JoinPersonScreenState.Joining ? "…" : L10n.t.fshJoinAdd
                    onClicked: join.join()
                }

                AppButton {
                    Layout.fillWidth: true
                    flat: true
                    enabled: join.phase === JoinPersonScreenState.Preview
                    text: L10n.t.fshScanAgain
                    onClicked: join.back()
                }
            }
    }
}
