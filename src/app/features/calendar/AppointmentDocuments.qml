pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Calendar
import Zivazivu.Features.Documents
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The appointment's documents and reports: its list, then either the busy
// line or the report and add buttons, side by side from 420 px.
MCard {
    id: root

    required property AppointmentDocumentsState docs
    property color accent: MTokens.accent
    readonly property bool wide: root.width >= 420

    implicitHeight: column.implicitHeight + root.topPadding + root.bottomPadding

    Connections {
        target: root.docs

        function onPickOffered(): void {
            pickSheet.open({});
        }

        function onPeriodRequested(): void {
            periodSheet.open({});
        }
    }

    Connections {
        target: root.docs.adding

        function onFormRequested(form: var): void {
            formDialog.made().begin(form);
        }

        function onFormSaved(): void {
            formDialog.made().accept();
        }
    }

    OnDemandPopup {
        id: formDialog

        parentItem: root
        popup: DocumentFormDialog {
            kinds: root.docs.adding.kindChoices
            kindGlyphs: [Glyphs.flask, Glyphs.pill, Glyphs.mail, Glyphs.heart, Glyphs.fileText]
            busyText: root.docs.adding.busyText
            message: root.docs.adding.message
            onSubmitted: (title, kind, date, note, conditionIds) => root.docs.adding.submit(title, kind, date, note, conditionIds)
            onCancelled: root.docs.adding.cancel()
        }
    }

    OnDemandPopup {
        id: addSheet

        parentItem: root
        popup: Component {
            Popup {
                id: sheet

                parent: Overlay.overlay
                width: Math.min(520, parent ? parent.width : 520)
                x: parent ? (parent.width - width) / 2 : 0
                y: parent ? parent.height - height : 0
                modal: true
                focus: true
                padding: 24
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                onOpened: existing.forceActiveFocus()

                background: Rectangle {
                    radius: 24
                    color: MTokens.surface
                    border.width: 0.5
                    border.color: MTokens.hairline
                }

                Column {
                    width: parent.width
                    spacing: 8

                    Text {
                        text: L10n.t.apdAddDocument
                        textFormat: Text.PlainText
                        font: MText.adjust(MText.body, 17, 600)
                        color: MTokens.textPrimary
                    }

                    Text {
                        width: parent.width
                        visible: text !== ""
                        text: root.docs.adding.ownerLine
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: MText.body
                        color: MTokens.textSecondary
                    }

                    DocumentMenuRow {
                        id: existing

                        width: parent.width
                        glyph: Glyphs.folder
                        title: root.docs.existingTitle
                        subtitle: L10n.t.apdFromExistingHint
                        onTapped: {
                            sheet.close();
                            root.docs.pickExisting();
                        }
                    }

                    DocumentMenuRow {
                        width: parent.width
                        glyph: Glyphs.plus
                        title: L10n.t.apdNew
                        subtitle: L10n.t.apdNewHint
                        onTapped: {
                            sheet.close();
                            addMenu.open({});
                        }
                    }
                }
            }
        }
    }

    // A new document goes the documents' own way: one photo as it is,
    // several as one PDF, or a file as it is.
    OnDemandPopup {
        id: addMenu

        parentItem: root
        popup: DocumentAddMenu {
            onGallery: root.docs.adding.fromGallery()
            onFile: root.docs.adding.fromFile()
        }
    }

    OnDemandPopup {
        id: pickSheet

        parentItem: root
        popup: Component {
            AppointmentPickSheet {
                docs: root.docs
            }
        }
    }

    OnDemandPopup {
        id: periodSheet

        parentItem: root
        popup: Component {
            AppointmentPeriodSheet {
                docs: root.docs
                accent: root.accent
            }
        }
    }

    Column {
        id: column

        width: root.width - root.leftPadding - root.rightPadding
        spacing: 12

        MSkeleton {
            visible: root.docs.loading
            width: parent.width
            height: 44
        }

        Text {
            visible: !root.docs.loading && root.docs.rows.length === 0
            width: parent.width
            text: L10n.t.apdEmpty
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: MText.body
            color: MTokens.textSecondary
        }

        Column {
            width: parent.width

            Repeater {
                model: root.docs.rows

                delegate: Column {
                    id: entry

                    required property var modelData
                    required property int index

                    width: column.width

                    Rectangle {
                        visible: entry.index > 0
                        width: parent.width
                        height: 0.5
                        color: MTokens.hairline
                    }

                    AppointmentDocRow {
                        objectName: "appointmentDoc-" + entry.modelData.id
                        width: parent.width
                        row: entry.modelData
                        unlinkable: true
                        onTapped: root.docs.open(entry.modelData.id)
                        onUnlinkTapped: root.docs.unlink(entry.modelData.id)
                    }
                }
            }
        }

        Row {
            visible: root.docs.busyText !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            KitBusyIndicator {
                width: 16
                height: 16
                running: parent.visible
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.docs.busyText
                textFormat: Text.PlainText
                font: MText.body
                color: MTokens.textSecondary
            }
        }

        Grid {
            visible: root.docs.busyText === ""
            width: parent.width
            columns: root.wide ? 2 : 1
            spacing: 10

            AppointmentButton {
                width: root.wide ? (column.width - 10) / 2 : column.width
                solid: true
                color: root.accent
                icon: Glyphs.fileText
                label: L10n.t.apdReport
                onClicked: root.docs.report()
            }

            AppointmentButton {
                width: root.wide ? (column.width - 10) / 2 : column.width
                color: root.accent
                icon: Glyphs.paperclip
                label: L10n.t.apdAddDocument
                onClicked: addSheet.open({})
            }
        }
    }
}
