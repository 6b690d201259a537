pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One medication: its box and facts, its schedule, purpose and colours to
// change, ending or reactivating it, and deleting it after a question.
// `changed` tells the screen to reload.
MedSheet {
    id: root

    // See MedicationDetailSheetState.view.
    readonly property var view: detail.view

    signal changed

    function openFor(screen: MedicationsScreenState, medicationId: int): void {
        detail.openFor(screen, medicationId);
        root.open();
    }

    maxHeight: 0.9
    onClosed: detail.close()

    MedicationDetailSheetState {
        id: detail

        onDone: {
            root.close();
            root.changed();
        }
    }

    AppDialog {
        id: confirm

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(468, (confirm.parent ? confirm.parent.width : 516) - 48)
        modal: true
        title: L10n.t.mdsStergiMedicamentul
        onAccepted: detail.remove()

        Label {
            width: confirm.availableWidth
            text: root.view.deleteQuestion ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }

        footer: DialogButtonBox {
            AppButton {
                text: L10n.t.cancel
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

    Flickable {
        id: flick

        width: parent.width
        height: parent.height

        implicitHeight: column.implicitHeight
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            width: flick.width
            spacing: 10

            MedBox {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 164
                name: root.view.shortName ?? ""
                strength: root.view.strength ?? ""
                footnote: root.view.footnote ?? ""
                boxPalette: detail.palette
            }

            Text {
                width: parent.width
                topPadding: 6
                horizontalAlignment: Text.AlignHCenter
                text: root.view.name ?? ""
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.title, 20, 700)
                wrapMode: Text.WordWrap
            }

            Text {
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.view.facts ?? ""
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.family: "Inter"
                font.pixelSize: 14
            }

            Text {
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.view.dci ?? ""
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font.family: "Inter"
                font.pixelSize: 12
            }

            Flow {
                width: parent.width
                spacing: 6

                PurposeTag {
                    visible: (root.view.purpose ?? "") !== ""
                    label: root.view.purpose ?? ""
                    pillPalette: detail.palette
                }

                InfoChip {
                    glyph: Glyphs.circleAlert
                    label: root.view.source ?? ""
                }

                InfoChip {
                    visible: label !== ""
                    glyph: Glyphs.user
                    label: root.view.owner ?? ""
                }

                InfoChip {
                    visible: label !== ""
                    glyph: Glyphs.calendar
                    label: root.view.period ?? ""
                }

                InfoChip {
                    visible: !(root.view.active ?? true)
                    glyph: Glyphs.ban
                    label: L10n.t.mdsIncheiat
                }
            }

            Column {
                width: parent.width
                topPadding: 12

                MedSectionLabel {
                    label: L10n.t.mdsSchemaDeAdministrare
                }

                ScheduleEditor {
                    width: parent.width
                    draft: detail.draft
                }
            }

            Column {
                width: parent.width
                topPadding: 8

                MedSectionLabel {
                    label: L10n.t.mdsIndicatie
                }

                KitTextField {
                    id: purpose

                    width: parent.width
                    text: detail.draft.purposeText
                    placeholderText: L10n.t.mdsExDurereFebraAntibiotic
                    onTextEdited: detail.draft.purposeText = purpose.text
                }
            }

            Column {
                width: parent.width
                topPadding: 8

                MedSectionLabel {
                    label: L10n.t.masCulorileCutiei
                }

                ColorSwatches {
                    width: parent.width
                    swatches: detail.draft.swatches
                    selectedIndex: detail.swatchIndex
                    onPicked: index => detail.draft.pickSwatch(index)
                }
            }

            Text {
                width: parent.width
                visible: detail.error !== ""
                text: detail.error
                textFormat: Text.PlainText
                color: MedColors.error
                font: MText.adjust(MText.small, 12.5, 400)
                wrapMode: Text.WordWrap
            }

            AppButton {
                width: parent.width
                height: 50
                highlighted: true
                enabled: !detail.busy && detail.dirty
                text: detail.busy ? "" : L10n.t.commonSave
                onClicked: detail.save()

                KitBusyIndicator {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    visible: detail.busy
                    running: detail.busy
                    color: KitPalette.onBrand
                }
            }

            Row {
                width: parent.width

                AppButton {
                    width: parent.width - remove.width
                    flat: true
                    enabled: !detail.busy
                    text: (root.view.active ?? true) ? L10n.t.mdsIncheieTratamentul : L10n.t.mdsReactiveaza
                    onClicked: detail.toggleStatus()
                }

                AppButton {
                    id: remove

                    flat: true
                    danger: true
                    enabled: !detail.busy
                    text: L10n.t.delete
                    onClicked: confirm.open()
                }
            }
        }
    }
}
