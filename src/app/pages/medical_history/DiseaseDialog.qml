pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The dialog that adds an older disease: its name, severity, status, notes,
// onset date and one attached file (held by the page, which picks it). It finishes
// with the values, or with nothing when cancelled or dismissed.
Dialog {
    id: root

    // The attached file as the page holds it: {name, image}, or empty.
    property var draft: ({})

    property string onset: ""
    property bool nameMissing: false
    property var values: undefined

    readonly property var severities: ["mild", "moderate", "severe"]
    readonly property var statuses: ["active", "resolved", "chronic"]
    readonly property string onsetLine: root.onset === "" ? L10n.t.dpDataDebutNecompletat : L10n.t.dpDataDebutVal(RecordDates.label(root.onset, "yMMMdd"))

    signal finished(var result)
    signal pickRequested
    signal dropRequested

    function submit(): void {
        if (name.text.trim() === "") {
            root.nameMissing = true;
            name.forceActiveFocus();
            return;
        }
        root.values = {
            name: name.text,
            severity: severity.currentIndex >= 0 ? root.severities[severity.currentIndex] : "",
            status: status.currentIndex >= 0 ? root.statuses[status.currentIndex] : "",
            notes: notes.text,
            onset: root.onset
        };
        root.close();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(480, parent ? parent.width - 48 : 480)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    modal: true
    focus: true
    title: L10n.t.dpAdaugaBoala
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: {
        root.values = undefined;
        root.nameMissing = false;
        root.onset = "";
        name.text = "";
        notes.text = "";
        severity.currentIndex = -1;
        status.currentIndex = -1;
        root.dropRequested();
    }
    onOpened: name.forceActiveFocus()
    onClosed: root.finished(root.values)

    background: Rectangle {
        radius: 20
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    // The style's own title bar is square and light in either theme.
    header: Text {
        topPadding: 18
        bottomPadding: 4
        leftPadding: root.leftPadding
        rightPadding: root.rightPadding
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 19
        font.weight: Font.DemiBold
        font.letterSpacing: -0.35
        color: MTokens.textPrimary
    }

    contentHeight: form.implicitHeight

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form

            width: parent.width
            spacing: 12

            RecordInput {
                id: name

                objectName: "name"
                width: parent.width
                hint: L10n.t.dpNumeBoala
                onTextChanged: root.nameMissing = false
                onAccepted: root.submit()
            }

            Text {
                visible: root.nameMissing
                width: parent.width
                text: L10n.t.dpIntroducetiNumeleBolii
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: KitPalette.dangerStrong
            }

            KitComboBox {
                id: severity

                width: parent.width
                model: [L10n.t.recSevMild, L10n.t.recSevModerate, L10n.t.recSevSevere]
                displayText: currentIndex < 0 ? L10n.t.recAllergySeverity : currentText
                Accessible.name: L10n.t.recAllergySeverity
            }

            KitComboBox {
                id: status

                width: parent.width
                model: [L10n.t.hiActiva, L10n.t.cdStatusResolved, L10n.t.cdStatusChronic]
                displayText: currentIndex < 0 ? L10n.t.dpStatus : currentText
                Accessible.name: L10n.t.dpStatus
            }

            RecordNoteField {
                id: notes

                width: parent.width
                height: Math.max(implicitHeight, 84)
                hint: L10n.t.cdNote
            }

            Row {
                width: parent.width
                spacing: 8

                Text {
                    width: parent.width - pick.width - 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.onsetLine
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    color: MTokens.textSecondary
                }

                AppButton {
                    id: pick

                    text: L10n.t.hqDueDatePick
                    flat: true
                    onClicked: {
                        const range = RecordDates.range("1950-01-01", RecordDates.today(), root.onset, RecordDates.today());
                        picker.first = range.first;
                        picker.last = range.last;
                        picker.initial = range.initial;
                        picker.open();
                    }
                }
            }

            AppButton {
                objectName: "attach"
                text: L10n.t.dpAdaugaAtasament
                glyph: Glyphs.paperclip
                flat: true
                onClicked: fileSheet.open({})
            }

            Rectangle {
                visible: root.draft.name !== undefined
                width: parent.width
                height: 44
                radius: 8
                color: MTokens.surfaceMuted

                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    spacing: 8

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.draft.image ? Glyphs.image : Glyphs.fileText
                        textFormat: Text.PlainText
                        font.family: Glyphs.family
                        font.pixelSize: 18
                        color: MTokens.textSecondary
                    }

                    Text {
                        width: parent.width - 80
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.draft.name ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: 14
                        color: MTokens.textPrimary
                    }

                    AppButton {
                        anchors.verticalCenter: parent.verticalCenter
                        flat: true
                        font.family: Glyphs.family
                        text: Glyphs.x
                        Accessible.name: L10n.t.cancel
                        onClicked: root.dropRequested()
                    }
                }
            }
        }
    }

    footer: Item {
        implicitHeight: actions.implicitHeight + 24

        Row {
            id: actions

            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            AppButton {
                text: L10n.t.cancel
                flat: true
                onClicked: root.close()
            }

            AppButton {
                objectName: "save"
                text: L10n.t.tlSave
                highlighted: true
                onClicked: root.submit()
            }
        }
    }

    OnDemandPopup {
        id: fileSheet

        parentItem: root.contentItem
        popup: DiseaseFileSheet {
            onFileChosen: root.pickRequested()
        }
    }

    // The onset is always picked in Romanian, whatever the application's
    // language.
    KitDatePicker {
        id: picker

        title: L10n.t.hqDueDatePick
        localeTag: "ro-RO"
        onChosen: date => root.onset = RecordDates.dayOf(date.getFullYear(), date.getMonth() + 1, date.getDate())
    }
}
