pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Documents
import Zivazivu.Features.MedicalHistory
import Zivazivu.Features.Scan
import Zivazivu.L10n
import Zivazivu.Mobile
import Zivazivu.Theme
import Zivazivu.Widgets

// The route "/documents": the person's documents as cards, narrowed by
// kind, condition, body part and period; a card opens its detail, and new
// documents come from photos or a file.
Item {
    id: root

    // Untyped, so that the lab report reads its fields.
    readonly property var openDocument: documents.detail
    readonly property var kindGlyphs: [Glyphs.flask, Glyphs.pill, Glyphs.mail, Glyphs.heart, Glyphs.fileText]
    readonly property var filterGlyphs: ({
            condition: Glyphs.folder,
            region: Glyphs.user,
            period: Glyphs.calendar
        })

    function openPicker(filter: string): void {
        const titles = {
            condition: L10n.t.dfCondition,
            region: L10n.t.dfBody,
            period: L10n.t.dfPeriod
        };
        const hints = {
            condition: L10n.t.dfNoConditions,
            region: L10n.t.dfNoRegions,
            period: ""
        };
        picker.open({
            filter: filter,
            title: titles[filter],
            hint: hints[filter],
            glyph: root.filterGlyphs[filter],
            options: documents.pickerOptions(filter)
        });
    }

    function openForm(form: var, adding: bool): void {
        const dialog = formDialog.made();
        dialog.adding = adding;
        dialog.begin(form);
    }

    function openLabReport(): void {
        const shown = labReports.open(root, documents.labReport, -1) as DocumentLabReport;
        if (!shown)
            return;
        shown.files = Qt.binding(() => root.openDocument.files ?? null);
        shown.hasAttachments = Qt.binding(() => root.openDocument.hasAttachments === true);
        shown.pageChosen.connect(index => documents.openFileAt(index));
        shown.finished.connect(action => {
            if (action !== "")
                documents.act(action);
        });
    }

    Component.onCompleted: documents.load()
    // The shell disables a kept page while another is shown: back here, a
    // document added elsewhere (from an appointment, the assistant) shows.
    onEnabledChanged: {
        if (root.enabled)
            documents.load();
    }

    DocumentsScreenState {
        id: documents

        onAddMenuRequested: addMenu.open({})
        onDetailRequested: detail.open({})
        onLabReportRequested: root.openLabReport()
        onDeleteRequested: document => confirm.open({
                body: L10n.t.dsP1DispareDinDosarCu(document.title)
            })
        onFormRequested: form => root.openForm(form, false)
        onReviewRequested: extraction => review.open({
                extraction: extraction
            })
    }

    Connections {
        target: documents.adding

        function onFormRequested(form: var): void {
            root.openForm(form, true);
        }

        function onFormSaved(): void {
            formDialog.made().accept();
        }
    }

    PendingAddReceiver {
        key: "/documents"
        onReceived: documents.requestAdd()
    }

    OnDemandPopup {
        id: addMenu

        parentItem: root
        popup: DocumentAddMenu {
            canScan: documents.hasCamera
            onScan: scanSheet.open({})
            onGallery: documents.adding.fromGallery()
            onFile: documents.adding.fromFile()
        }
    }

    OnDemandPopup {
        id: detail

        parentItem: root
        popup: DocumentDetailDialog {
            detail: documents.detail
            kindGlyphs: root.kindGlyphs
            onChosen: action => documents.act(action)
            onFileChosen: index => documents.openFileAt(index)
        }
    }

    DocumentLabReportOpener {
        id: labReports
    }

    OnDemandPopup {
        id: confirm

        parentItem: root
        popup: KitConfirmDialog {
            title: L10n.t.dsStergiDocumentul
            cancelLabel: L10n.t.commonCancel
            confirmLabel: L10n.t.delete
            destructive: true
            onAccepted: documents.confirmDelete()
        }
    }

    OnDemandPopup {
        id: formDialog

        parentItem: root
        popup: DocumentFormDialog {
            id: form

            // A new document's form, not an edit's.
            property bool adding: false

            kinds: documents.kindChoices
            kindGlyphs: root.kindGlyphs
            busyText: form.adding ? documents.adding.busyText : ""
            message: form.adding ? documents.adding.message : ""
            onSubmitted: (title, kind, date, note, conditionIds) => {
                if (form.adding)
                    documents.adding.submit(title, kind, date, note, conditionIds);
                else if (documents.submitEdit(title, kind, date, note, conditionIds))
                    form.accept();
            }
            onCancelled: {
                if (form.adding)
                    documents.adding.cancel();
                else
                    documents.cancelEdit();
            }
        }
    }

    OnDemandPopup {
        id: picker

        parentItem: root
        popup: DocFilterPicker {
            property string filter: ""

            onChosen: value => documents.choose(filter, value)
        }
    }

    OnDemandPopup {
        id: scanSheet

        parentItem: root
        popup: DocumentScanSheet {
            onDone: pages => documents.adding.fromScan(pages)
        }
    }

    OnDemandPopup {
        id: review

        parentItem: root
        popup: ScanReviewPage {
            onDone: saved => documents.reviewed(saved)
        }
    }

    ScrollView {
        id: scroll

        anchors.fill: parent
        contentWidth: availableWidth

        MCard {
            x: Math.max(16, (scroll.availableWidth - width) / 2)
            y: 16
            width: Math.min(1180, scroll.availableWidth - 32)
            padding: 20

            Column {
                id: column

                width: parent.width
                spacing: 16
                bottomPadding: 16

                Row {
                    width: parent.width
                    spacing: 10

                    DocKindChips {
                        width: parent.width - fromPhotos.width - upload.width - 20
                        chips: documents.kindChips
                        onChosen: kind => documents.chooseKind(kind)
                    }

                    DocAddButton {
                        id: fromPhotos

                        ghost: true
                        glyph: Glyphs.images
                        label: L10n.t.dsDinPoze
                        onTapped: documents.adding.fromGallery()
                    }

                    DocAddButton {
                        id: upload

                        glyph: Glyphs.fileUp
                        label: L10n.t.dsIncarcaFisier
                        onTapped: documents.adding.fromFile()
                    }
                }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: documents.pills

                        DocFilterPill {
                            required property var modelData

                            glyph: root.filterGlyphs[modelData.filter]
                            label: modelData.label
                            value: modelData.value ?? ""
                            fill: modelData.color ?? "transparent"
                            onTapped: root.openPicker(modelData.filter)
                            onCleared: documents.clearFilter(modelData.filter)
                        }
                    }
                }

                RecordEmptyCard {
                    width: parent.width
                    visible: documents.body === "error"
                    icon: Glyphs.cloudOff
                    title: L10n.t.dsNuMergeAcum
                    bodyText: documents.errorText
                    actionLabel: L10n.t.tryAgain
                    actionable: true
                    onAction: documents.load()
                }

                Column {
                    width: parent.width
                    spacing: 12
                    visible: documents.body === "loading"

                    Repeater {
                        model: 3

                        MSkeleton {
                            width: column.width
                            height: 84
                            radius: 20
                        }
                    }
                }

                DocEmptyState {
                    width: parent.width
                    visible: documents.body === "empty"
                    title: documents.emptyTitle
                    onUpload: documents.adding.fromFile()
                }

                RecordEmptyCard {
                    width: parent.width
                    visible: documents.body === "kindEmpty"
                    icon: root.kindGlyphs[Math.max(0, documents.kindFilterKind)]
                    title: L10n.t.dsNimicLa(documents.kindFilterLabel)
                    bodyText: L10n.t.dsAlteFeluriDeDocumenteSunt
                    actionLabel: L10n.t.dsArataToate
                    actionable: true
                    onAction: documents.chooseKind(-1)
                }

                RecordEmptyCard {
                    width: parent.width
                    visible: documents.body === "noMatch"
                    icon: Glyphs.slidersHorizontal
                    title: L10n.t.dfNoMatch
                    bodyText: L10n.t.dfNoMatchHint
                    actionLabel: L10n.t.dfClearAll
                    actionable: true
                    onAction: documents.clearFilters()
                }

                Flow {
                    width: parent.width
                    spacing: 14
                    visible: documents.body === "list"

                    Repeater {
                        model: documents.cards

                        DocCard {
                            required property var modelData

                            width: 250
                            card: modelData
                            kindGlyph: root.kindGlyphs[modelData.kind]
                            onTapped: documents.openDocument(modelData.id)
                        }
                    }
                }
            }
        }
    }

    // While a document is prepared and sent, nothing else can be started.
    Rectangle {
        anchors.fill: parent
        visible: documents.busyText !== ""
        color: MTokens.at(KitPalette.shadow, 0.25)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            preventStealing: true
            onWheel: wheel => wheel.accepted = true
        }

        Rectangle {
            anchors.centerIn: parent
            width: veilRow.implicitWidth + 40
            height: 64
            radius: 20
            color: MTokens.surface

            Row {
                id: veilRow

                anchors.centerIn: parent
                spacing: 14

                KitBusyIndicator {
                    implicitWidth: 20
                    implicitHeight: 20
                    running: documents.busyText !== ""
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: documents.busyText
                    textFormat: Text.PlainText
                    font: MText.adjust(MText.body, 14, 600)
                    color: MTokens.textPrimary
                }
            }
        }
    }
}
