pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Calendar
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The one editor of calendar events, as a sheet over the window. `saved`
// carries the event as the server returned it and its category.
Popup {
    id: root

    signal saved(var event, int category)

    function openNew(start: var): void {
        formState.beginNew(start === undefined ? new Date(NaN) : start);
        root.open();
    }

    // A new event without a preset day, linked to the conditions from the start.
    function openNewLinked(conditionIds: var): void {
        formState.beginNewLinked(conditionIds);
        root.open();
    }

    function openEdit(event: var): void {
        formState.beginEdit(event, false);
        root.open();
    }

    // Escape and the close button: a changed form asks before its work is lost.
    function leave(): void {
        if (formState.modified)
            discard.open();
        else
            root.close();
    }

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    width: Math.min(520, parent ? parent.width : 520)
    height: Math.min(content.implicitHeight + 88, parent ? parent.height * 0.92 : 720)
    modal: true
    focus: true
    padding: 20
    // A changed form stays under a press outside, and Escape asks (leave).
    closePolicy: formState.modified ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: title.forceActiveFocus()

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 40
            height: 4
            radius: 2
            color: MTokens.hairline
        }
    }

    EventEditorState {
        id: formState

        onSaved: (event, category) => {
            root.close();
            root.saved(event, category);
        }
        onDeleted: root.close()
        onSuggestionPicked: sheet.forceActiveFocus()
    }

    KitDatePicker {
        id: datePicker

        first: formState.firstDay
        last: formState.lastDay
        initial: formState.selectedDay
        onChosen: date => formState.setDate(date.getFullYear(), date.getMonth() + 1, date.getDate())
    }

    KitTimePicker {
        id: timePicker

        property bool end: false

        parent: Overlay.overlay
        anchors.centerIn: parent
        onChosen: (hour, minute) => timePicker.end ? formState.setEnd(hour, minute) : formState.setStart(hour, minute)
    }

    KitConfirmDialog {
        id: confirm

        confirmLabel: L10n.t.delete
        cancelLabel: L10n.t.commonAnuleaza
        destructive: true
        onAccepted: formState.confirmDelete()
    }

    KitConfirmDialog {
        id: discard

        objectName: "discardConfirm"
        title: L10n.t.aemDiscardTitle
        body: L10n.t.aemDiscardBody
        confirmLabel: L10n.t.aemDiscard
        cancelLabel: L10n.t.aemKeepEditing
        destructive: true
        onAccepted: root.close()
    }

    FocusScope {
        id: sheet

        anchors.fill: parent
        Keys.onEscapePressed: root.leave()

        Row {
            id: header

            width: parent.width
            y: 8

            Text {
                width: parent.width - 36
                anchors.verticalCenter: parent.verticalCenter
                text: formState.editing ? L10n.t.aemEditeazaEveniment : L10n.t.aemAdaugaEveniment
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.title, 0, 700)
            }

            GlyphButton {
                width: 36
                height: 36
                glyph: Glyphs.cross
                Accessible.name: L10n.t.trClose
                onClicked: root.leave()
            }
        }

        Flickable {
            anchors.top: header.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: content

                width: parent.width
                spacing: 14

                EditorField {
                    id: title

                    objectName: "titleField"
                    width: parent.width
                    placeholderText: L10n.t.aemExConsultatieCardiologie
                    value: formState.title
                    onEdited: text => formState.title = text
                }

                Text {
                    text: L10n.t.aemCategorie
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.small, 12, 600)
                }

                Flow {
                    width: parent.width
                    spacing: 8

                    Repeater {
                        model: formState.categories

                        ChoicePill {
                            id: chip

                            required property var modelData

                            text: chip.modelData.label
                            glyph: chip.modelData.glyph
                            fill: chip.modelData.color
                            tint: chip.modelData.selected ? chip.modelData.color : chip.modelData.iconColor
                            selected: chip.modelData.selected
                            onClicked: formState.chooseCategory(chip.modelData.value)
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: times.implicitHeight
                    radius: 16
                    color: MTokens.surfaceMuted

                    Column {
                        id: times

                        width: parent.width

                        EditorRow {
                            width: parent.width
                            glyph: Glyphs.calendar
                            label: formState.dateText
                            value: formState.yearText
                            onClicked: datePicker.open()
                        }

                        EditorRow {
                            width: parent.width
                            glyph: Glyphs.clock
                            label: L10n.t.aemOraInceput.replace("*", "").trim()
                            value: formState.startText
                            onClicked: {
                                timePicker.end = false;
                                timePicker.hour = formState.startHour;
                                timePicker.minute = formState.startMinute;
                                timePicker.open();
                            }
                        }

                        EditorRow {
                            objectName: "endRow"
                            width: parent.width
                            glyph: Glyphs.clock
                            label: L10n.t.aemOraSfarsit
                            value: formState.endText
                            clearable: formState.hasEnd
                            onCleared: formState.clearEnd()
                            onClicked: {
                                timePicker.end = true;
                                timePicker.hour = formState.endHour;
                                timePicker.minute = formState.endMinute;
                                timePicker.open();
                            }
                        }

                        FieldMessage {
                            objectName: "endError"
                            width: parent.width
                            text: formState.endError
                        }
                    }
                }

                EventDetailsBlock {
                    width: parent.width
                    visible: formState.hasDetails
                    form: formState
                }

                ConditionPickerField {
                    width: parent.width
                    visible: !formState.editing
                    selectedIds: formState.conditionIds
                    onSelectionChanged: ids => formState.setConditions(ids)
                }

                ScrollView {
                    id: notesView

                    width: parent.width
                    height: Math.min(notes.implicitHeight, 96)
                    // A wheel over notes that fit turns the form around them.
                    wheelEnabled: notes.implicitHeight > notesView.height

                    TextArea {
                        id: notes

                        placeholderText: L10n.t.aemNoteAditionale
                        text: formState.notes
                        wrapMode: TextEdit.Wrap
                        color: MTokens.textPrimary
                        placeholderTextColor: MTokens.textTertiary
                        Accessible.name: L10n.t.aemNoteAditionale
                        onTextChanged: {
                            if (notes.activeFocus)
                                formState.notes = notes.text;
                        }

                        background: Rectangle {
                            radius: 12
                            color: MTokens.surfaceMuted
                            border.width: notes.activeFocus ? 2 : 0
                            border.color: MTokens.accent
                        }

                        NoteLengthLimit {}
                    }
                }

                Rectangle {
                    width: parent.width
                    height: switches.implicitHeight
                    radius: 16
                    color: MTokens.surfaceMuted

                    Column {
                        id: switches

                        width: parent.width

                        KitSwitch {
                            width: parent.width
                            height: 52
                            leftPadding: 14
                            rightPadding: 14
                            glyph: Glyphs.circleCheck
                            text: L10n.t.aemMarcatCaConfirmat
                            checked: formState.confirmed
                            onToggled: formState.confirmed = checked
                        }

                        EditorRow {
                            id: reminder

                            width: parent.width
                            glyph: Glyphs.bell
                            label: L10n.t.aemReminder
                            value: formState.reminderText
                            onClicked: reminderMenu.popup(reminder, 0, reminder.height)

                            Menu {
                                id: reminderMenu

                                Repeater {
                                    model: formState.reminderChoices

                                    MenuItem {
                                        required property var modelData

                                        text: modelData.label
                                        checkable: true
                                        checked: modelData.selected
                                        onTriggered: formState.chooseReminder(modelData.index)
                                    }
                                }
                            }
                        }
                    }
                }

                AppButton {
                    id: save

                    objectName: "saveButton"
                    width: parent.width
                    height: 48
                    enabled: !formState.saving
                    text: formState.editing ? L10n.t.tlSave : L10n.t.imAdd
                    onClicked: formState.save()

                    background: Rectangle {
                        radius: height / 2
                        border.width: save.visualFocus ? 2 : 0
                        border.color: MTokens.textPrimary
                        gradient: Gradient {
                            orientation: Gradient.Horizontal

                            GradientStop {
                                position: 0
                                color: KitPalette.brandCyan
                            }

                            GradientStop {
                                position: 0.5
                                color: KitPalette.blue
                            }

                            GradientStop {
                                position: 1
                                color: KitPalette.brandViolet
                            }
                        }
                    }

                    contentItem: Item {
                        Text {
                            anchors.centerIn: parent
                            visible: !formState.saving
                            text: save.text
                            textFormat: Text.PlainText
                            color: KitPalette.onBrand
                            font: MText.adjust(MText.body, 15, 600)
                        }

                        KitBusyIndicator {
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            visible: formState.saving
                            running: visible
                            color: KitPalette.onBrand
                        }
                    }
                }

                AppButton {
                    width: parent.width
                    visible: formState.canDelete
                    enabled: !formState.saving
                    flat: true
                    text: L10n.t.cpStergeEveniment
                    danger: true
                    onClicked: confirm.ask(L10n.t.cpStergeEveniment, L10n.t.cpSigurVreiSaStergiP1(formState.title))
                }
            }
        }
    }
}
