pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.CareTeam
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The form of a new or edited care contact, as a centred card; `saved`
// carries the contact as the server stored it. A dismissal sends nothing.
Popup {
    id: root

    signal saved(var contact)

    // `contact`: the card view's contact to edit, or undefined to add one
    // for the `preselected` person ids.
    function openFor(contact: var, preselected: var): void {
        form.begin(contact, preselected);
        const texts = form.texts;
        for (const field of [name, specialty, organization, phone, email, address, hours, note])
            field.text = texts[field.objectName] ?? "";
        root.open();
    }

    // The field keeps what was typed, so that reopening sets it afresh.
    function edit(field: FormField, text: string): void {
        field.text = text;
        form.setText(field.objectName, text);
    }

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(500, parent ? parent.width - 48 : 500)
    height: Math.min(760, content.implicitHeight + 48, parent ? parent.height - 48 : 760)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: {
        if (!form.editing)
            name.focusField();
    }

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    CareContactFormState {
        id: form

        onSaved: contact => {
            root.close();
            root.saved(contact);
        }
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
                        selected: kind.modelData.kind === form.kind
                        onClicked: form.chooseKind(kind.modelData.kind)
                    }
                }
            }

            FormField {
                id: name

                objectName: "name"
                width: parent.width
                label: form.place ? L10n.t.fpAddProfileName : L10n.t.ccsNumeleMedicului
                hint: form.place ? L10n.t.ccsExClinicaSanador : L10n.t.ccsExDrIlvanaMarvenu
                onEdited: text => root.edit(name, text)
                onSubmitted: form.save()
            }

            FieldMessage {
                objectName: "nameError"
                width: parent.width
                text: form.nameError
            }

            FormField {
                id: specialty

                objectName: "specialty"
                width: parent.width
                visible: !form.place
                label: L10n.t.ccsSpecialitatea
                hint: L10n.t.ccsExPediatrieCardiologie
                onEdited: text => root.edit(specialty, text)
                onSubmitted: form.save()
            }

            FormField {
                id: organization

                objectName: "organization"
                width: parent.width
                visible: !form.place
                label: L10n.t.ccsClinicaSauSpitalul
                hint: L10n.t.ccsUndeConsulta
                onEdited: text => root.edit(organization, text)
                onSubmitted: form.save()
            }

            RecordSectionLabel {
                text: form.contactCaption
            }

            FormField {
                id: phone

                objectName: "phone"
                width: parent.width
                label: L10n.t.ccsTelefon
                hint: L10n.t.ccsExPhone
                onEdited: text => root.edit(phone, text)
                onSubmitted: form.save()
            }

            FieldMessage {
                objectName: "phoneError"
                width: parent.width
                text: form.phoneError
            }

            FormField {
                id: email

                objectName: "email"
                width: parent.width
                label: form.emailLabel
                hint: L10n.t.cdOptional
                onEdited: text => root.edit(email, text)
                onSubmitted: form.save()
            }

            FieldMessage {
                objectName: "emailError"
                width: parent.width
                text: form.emailError
            }

            FormField {
                id: address

                objectName: "address"
                width: parent.width
                multiline: true
                label: L10n.t.ccsAdresa
                hint: L10n.t.ccsStradaNumarOras
                onEdited: text => root.edit(address, text)
            }

            FormField {
                id: hours

                objectName: "hours"
                width: parent.width
                label: L10n.t.mpProgram
                hint: L10n.t.ccsExHours
                onEdited: text => root.edit(hours, text)
                onSubmitted: form.save()
            }

            FormField {
                id: note

                objectName: "note"
                width: parent.width
                multiline: true
                label: L10n.t.recNote
                hint: L10n.t.ccsExProgramariDoarTelefonic
                onEdited: text => root.edit(note, text)
            }

            FieldMessage {
                objectName: "noteError"
                width: parent.width
                text: form.noteError
            }

            RecordSectionLabel {
                visible: form.people.length > 0
                text: L10n.t.ccsPeCineIngrijeste
            }

            Flow {
                width: parent.width
                visible: form.people.length > 0
                spacing: 8

                Repeater {
                    model: form.people

                    PersonToggle {
                        id: toggle

                        required property var modelData

                        person: toggle.modelData
                        checked: form.chosenPeople.includes(toggle.modelData.id)
                        onClicked: form.togglePerson(toggle.modelData.id)
                    }
                }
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

            RecordPrimaryButton {
                expand: true
                label: form.editing ? L10n.t.commonSave : L10n.t.commonAdd
                actionable: form.canSave
                busy: form.saving
                onClicked: form.save()
            }
        }
    }

    FocusFollower {
        flickable: fields
    }
}
