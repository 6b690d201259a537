pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.CareTeam
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The form of a new or edited condition, as a dialog card. `saved` carries
// the condition as the server stored it; a dismissal reports nothing.
Popup {
    id: root

    signal saved(var entry)

    function openFor(entry: var): void {
        form.begin(entry);
        root.open();
    }

    function pickDate(field: string): void {
        const { first, last, initial, title } = form.pickerRange(field);
        picker.field = field;
        picker.title = title;
        picker.first = first;
        picker.last = last;
        picker.initial = initial;
        picker.open();
    }

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(480, parent ? parent.width - 32 : 480)
    height: Math.min(720, content.implicitHeight + 48, parent ? parent.height - 32 : 720)
    modal: true
    focus: true
    padding: 24
    // A form that saves stays until the answer, which it shows.
    closePolicy: form.saving ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: {
        if (!form.editing)
            name.focusField();
    }

    background: Rectangle {
        radius: 22
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    ConditionFormState {
        id: form

        onSaved: entry => {
            root.close();
            root.saved(entry);
        }
    }

    KitDatePicker {
        id: picker

        property string field: ""

        objectName: "datePicker"
        onChosen: date => form.setDate(picker.field, date.getFullYear(), date.getMonth() + 1, date.getDate())
    }

    CareContactPicker {
        id: doctors

        onChosen: contact => form.setDoctor(contact)
    }

    Flickable {
        id: fields

        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content

            width: parent.width
            spacing: 14

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: form.title
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.title, 0, 700)
            }

            Flow {
                width: parent.width
                spacing: 8

                Repeater {
                    model: form.kinds

                    ChoicePill {
                        id: kind

                        required property var modelData

                        text: kind.modelData.label
                        glyph: kind.modelData.icon
                        fill: kind.modelData.color
                        tint: kind.modelData.color
                        selected: form.kind === kind.modelData.kind
                        onClicked: form.chooseKind(kind.modelData.kind)
                    }
                }
            }

            FormField {
                id: name

                width: parent.width
                label: L10n.t.cdName
                hint: L10n.t.cdNameHint
                text: form.name
                onEdited: text => form.name = text
            }

            FieldMessage {
                objectName: "nameError"
                width: parent.width
                text: form.nameError
            }

            FormCaption {
                visible: form.pregnancy
                caption: L10n.t.cdKindPregnancy
            }

            Row {
                width: parent.width
                spacing: 10

                Repeater {
                    model: form.dateTiles

                    DateTile {
                        id: dateTile

                        required property var modelData

                        width: (content.width - 10) / 2
                        tile: dateTile.modelData
                        onPick: root.pickDate(dateTile.modelData.field)
                        onClear: form.clearDate(dateTile.modelData.field)
                    }
                }
            }

            FieldMessage {
                objectName: "dateError"
                width: parent.width
                text: form.dateError
            }

            PregnancyPreview {
                width: parent.width
                visible: form.previewShown
                text: form.previewText
                tint: form.previewColor
            }

            FormCaption {
                visible: !form.pregnancy
                caption: L10n.t.cdStatus
            }

            Flow {
                width: parent.width
                visible: !form.pregnancy
                spacing: 8

                Repeater {
                    model: form.statuses

                    ChoicePill {
                        id: status

                        required property var modelData

                        objectName: "status-" + status.modelData.status
                        text: status.modelData.label
                        selected: form.status === status.modelData.status
                        onClicked: form.chooseStatus(status.modelData.status)
                    }
                }
            }

            DateTile {
                id: endTile

                width: parent.width
                visible: form.pregnancyEndTile !== undefined && form.pregnancyEndTile !== null
                onPick: root.pickDate("end")
                onClear: form.clearDate("end")
            }

            Binding {
                target: endTile
                property: "tile"
                value: form.pregnancyEndTile
                when: endTile.visible
            }

            FormCaption {
                caption: L10n.t.cdMainDoctor
            }

            DoctorTile {
                width: parent.width
                title: form.doctorTitle
                subtitle: form.doctorSubtitle
                kindIcon: form.doctorIcon
                kindColor: form.doctorColor
                known: form.doctorKnown
                clearable: form.doctorSet
                onPick: doctors.open()
                onClear: form.clearDoctor()
            }

            FormCaption {
                caption: L10n.t.fpColor
            }

            Flow {
                width: parent.width
                spacing: 8

                Repeater {
                    model: form.swatches

                    Swatch {
                        id: swatch

                        required property var modelData

                        colors: swatch.modelData.colors
                        selected: form.color === swatch.modelData.key
                        label: swatch.modelData.label
                        onClicked: form.chooseColor(swatch.modelData.key)
                    }
                }
            }

            FormField {
                width: parent.width
                label: L10n.t.cdNote
                hint: L10n.t.cdNoteHint
                multiline: true
                text: form.note
                onEdited: text => form.note = text
            }

            FieldMessage {
                objectName: "noteError"
                width: parent.width
                text: form.noteError
            }

            Text {
                objectName: "formError"
                width: parent.width
                visible: form.error !== ""
                text: form.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: KitPalette.dangerStrong
                font: MText.small
            }

            AppButton {
                width: parent.width
                text: form.saving ? "…" : L10n.t.cdSave
                enabled: form.canSave
                highlighted: true
                onClicked: form.save()
            }
        }
    }

    FocusFollower {
        flickable: fields
    }
}
