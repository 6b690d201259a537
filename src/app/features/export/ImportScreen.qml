pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Features.Export
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A record received from another hospital or app: the server previews the
// picked bundle, the user ticks what goes in, the server adds it.
Item {
    id: root

    // Asked by the page before it is left with entries ticked.
    readonly property string leaveQuestion: importer.leaveQuestion

    ImportScreenState {
        id: importer

        onConfirmationAsked: question => confirm.made().ask(question, importer.anotherPersonLine)
    }

    OnDemandPopup {
        id: confirm

        parentItem: root
        popup: KitConfirmDialog {
            objectName: "import-confirm"
            confirmLabel: importer.applyLabel
            onDecided: confirmed => {
                if (confirmed)
                    importer.apply(true);
            }
        }
    }

    ScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            objectName: "import-list"
            x: 20
            width: scroller.availableWidth - 40
            spacing: 12

            Item {
                implicitHeight: 8
            }

            Text {
                Layout.fillWidth: true
                text: L10n.t.isImportaUnDosarPrimitDe
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 16, 700)
            }

            Text {
                Layout.fillWidth: true
                text: L10n.t.isFisierJsonInFormatFhir
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.body
            }

            AppButton {
                objectName: "import-pick"
                text: importer.pickLabel
                highlighted: !importer.hasPreview
                enabled: !importer.busy
                onClicked: importer.choose()
            }

            Text {
                objectName: "import-error"
                Layout.fillWidth: true
                visible: importer.error !== ""
                text: importer.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: KitPalette.dangerStrong
                font: MText.body
            }

            MCard {
                objectName: "import-result"
                Layout.fillWidth: true
                visible: importer.hasResult
                color: MTokens.at(MTokens.accent, 0.12)

                RowLayout {
                    width: parent.width
                    spacing: 12

                    Text {
                        text: Glyphs.circleCheck
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 22
                        color: MTokens.accent
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Text {
                            Layout.fillWidth: true
                            text: importer.resultTitle
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.body, 0, 700)
                        }

                        Text {
                            Layout.fillWidth: true
                            text: importer.resultLine
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textSecondary
                            font: MText.small
                        }

                        Text {
                            objectName: "import-not-added"
                            Layout.fillWidth: true
                            Layout.topMargin: 6
                            visible: importer.notAddedTitle !== ""
                            text: importer.notAddedTitle
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.small, 0, 600)
                        }

                        Repeater {
                            model: importer.notAdded

                            Text {
                                required property string modelData

                                Layout.fillWidth: true
                                text: modelData
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                color: MTokens.textSecondary
                                font: MText.small
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "import-preview"
                Layout.fillWidth: true
                visible: importer.hasPreview
                spacing: 4

                Text {
                    Layout.fillWidth: true
                    text: importer.heading
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 0, 700)
                }

                // The file's patient beside the person the entries go to.
                Text {
                    objectName: "import-people"
                    Layout.fillWidth: true
                    visible: importer.patientLine !== ""
                    text: importer.personName === "" ? importer.patientLine : importer.patientLine + "  →  " + importer.personName
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textPrimary
                    font: MText.body
                }

                Text {
                    objectName: "import-another-person"
                    Layout.fillWidth: true
                    visible: importer.anotherPerson
                    text: importer.anotherPersonLine
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: KitPalette.dangerStrong
                    font: MText.adjust(MText.body, 0, 600)
                }

                AppButton {
                    objectName: "import-confirm-person"
                    visible: importer.anotherPerson && !importer.personConfirmed
                    text: L10n.t.isSuntPentruAcestDosar
                    enabled: !importer.busy
                    onClicked: importer.confirmPerson()
                }

                Text {
                    Layout.fillWidth: true
                    text: importer.counts
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.small
                }

                Repeater {
                    model: importer.rows

                    ImportItemRow {
                        required property var view

                        Layout.fillWidth: true
                        item: view
                        busy: importer.busy
                        onToggled: importer.toggle(view.key)
                    }
                }

                AppButton {
                    objectName: "import-apply"
                    Layout.topMargin: 8
                    text: importer.applyLabel
                    highlighted: true
                    enabled: !importer.busy && importer.selectedCount > 0
                    onClicked: importer.apply()
                }
            }

            KitBusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: importer.busy
                running: importer.busy
            }
        }
    }
}
