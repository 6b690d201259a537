pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Conditions
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The descriptive data of one document: title, kind, date, note and linked
// conditions. `submitted` hands the values over; `accept` closes the form
// once they are taken. While `busyText` is set the document is being sent:
// the form waits with it in place of its button, and after a failure keeps
// what was typed above `message`. A document kept for another person than
// the chosen one says so under its heading (`owner`), and offers none of the
// chosen person's conditions.
Popup {
    id: root

    property string busyText: ""
    property string message: ""
    property string heading: ""
    property string owner: ""
    property int kind: 4
    property string date: ""
    property var conditionIds: []
    property var kinds: []
    property var kindGlyphs: []
    signal cancelled
    signal submitted(string title, int kind, string date, string note, var conditionIds)

    function accept(): void {
        root.saved = true;
        root.close();
    }

    function begin(form: var): void {
        root.heading = form.heading;
        root.owner = form.owner ?? "";
        title.text = form.title;
        root.kind = form.kind;
        root.date = form.date;
        note.text = form.note;
        root.conditionIds = form.conditionIds;
        root.saved = false;
        root.open();
    }

    property bool saved: false
    readonly property string dateText: root.date === "" ? L10n.t.dfsDataDePeActOptional : L10n.format.skeleton(new Date(root.date + "T00:00:00"), "yMMMMd")

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(480, parent ? parent.width - 48 : 480)
    height: Math.min(content.implicitHeight + 48, parent ? parent.height - 48 : 760)
    modal: true
    focus: true
    padding: 24
    closePolicy: root.busyText === "" ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose
    onOpened: title.focusField()
    onClosed: {
        if (!root.saved)
            root.cancelled();
    }

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    OnDemandPopup {
        id: datePicker

        parentItem: root.contentItem
        popup: KitDatePicker {
            title: L10n.t.dfsDataDePeActOptional
            first: new Date(new Date().getFullYear() - 30, 0, 1)
            onChosen: day => root.date = Qt.formatDate(day, "yyyy-MM-dd")
        }
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            id: content

            width: parent.width
            spacing: 14
            enabled: root.busyText === ""

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.heading
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: MText.adjust(MText.body, 18, 600)
                color: MTokens.textPrimary
            }

            Text {
                width: parent.width
                visible: root.owner !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.owner
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: MText.body
                color: MTokens.textSecondary
            }

            FormField {
                id: title

                width: parent.width
                label: L10n.t.dfsTitlu
                hint: L10n.t.dfsExAnalizeSynevoSeptembrie
                onEdited: text => title.text = text
            }

            Text {
                text: L10n.t.dfsCeFelDeActE
                textFormat: Text.PlainText
                font: MText.small
                color: MTokens.textSecondary
            }

            Flow {
                width: parent.width
                spacing: 8

                Repeater {
                    model: root.kinds

                    ChoicePill {
                        required property var modelData

                        text: modelData.label
                        glyph: root.kindGlyphs[modelData.kind] ?? ""
                        fill: modelData.color
                        tint: modelData.color
                        selected: root.kind === modelData.kind
                        onClicked: root.kind = modelData.kind
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 8

                KitButton {
                    width: parent.width - (clearDate.visible ? clearDate.width + 8 : 0)
                    variant: KitButtonVariant.Secondary
                    icon: Glyphs.calendar
                    label: root.dateText
                    onClicked: datePicker.open({
                        initial: root.date === "" ? new Date() : new Date(root.date + "T00:00:00")
                    })
                }

                KitButton {
                    id: clearDate

                    visible: root.date !== ""
                    variant: KitButtonVariant.Text
                    icon: Glyphs.cross
                    Accessible.name: L10n.t.dfsDataDePeActOptional
                    onClicked: root.date = ""
                }
            }

            FormField {
                id: note

                width: parent.width
                label: L10n.t.dfsNotitaOptional
                multiline: true
                onEdited: text => note.text = text
            }

            ConditionPickerField {
                width: parent.width
                visible: root.owner === ""
                selectedIds: root.conditionIds
                onSelectionChanged: ids => root.conditionIds = ids
            }

            Text {
                width: parent.width
                visible: root.message !== ""
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: MText.small
                color: KitPalette.danger
            }

            RecordPrimaryButton {
                width: parent.width
                visible: root.busyText === ""
                expand: true
                label: L10n.t.cdSave
                onClicked: root.submitted(title.text, root.kind, root.date, note.text, root.conditionIds)
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.busyText !== ""
                spacing: 10

                KitBusyIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 20
                    implicitHeight: 20
                    running: parent.visible
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.busyText
                    textFormat: Text.PlainText
                    font: MText.adjust(MText.body, 14, 600)
                    color: MTokens.textPrimary
                }
            }
        }
    }
}
