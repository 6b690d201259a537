import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The appointment details of the editor: doctor with suggestions, specialty,
// place with suggestions, address, the care team switch, price and payment.
Column {
    id: root

    required property EventEditorState form
    readonly property bool typing: doctor.activeFocus || specialty.activeFocus || place.activeFocus || address.activeFocus || price.activeFocus

    spacing: 10

    SettledFlag {
        id: saveCareShown

        value: root.form.showSaveCare
        typing: root.typing
    }

    SettledFlag {
        id: paidShown

        value: root.form.price.trim() !== ""
        typing: root.typing
    }

    Text {
        text: root.form.isAnalysis ? L10n.t.aemUndeSeFacAnalizele : L10n.t.aemMedicSiClinica
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.adjust(MText.small, 12, 600)
    }

    // A field with suggestions stands above the rows after it while its
    // list hangs over them.
    Item {
        width: root.width
        height: doctor.height
        visible: !root.form.isAnalysis
        z: doctorList.visible ? 1 : 0

        EditorField {
            id: doctor

            objectName: "doctorField"
            width: parent.width
            placeholderText: L10n.t.aemNumeleMediculuiExDrIlvana
            value: root.form.practitioner
            inputMethodHints: Qt.ImhNoPredictiveText
            onEdited: text => root.form.practitioner = text
        }

        SuggestionList {
            id: doctorList

            objectName: "doctorSuggestions"
            y: doctor.height + 4
            width: parent.width
            visible: doctor.activeFocus && rows.length > 0
            rows: root.form.doctorSuggestions
            onPicked: index => root.form.chooseDoctor(index)
        }
    }

    EditorField {
        id: specialty

        objectName: "specialtyField"
        width: root.width
        visible: !root.form.isAnalysis
        placeholderText: L10n.t.aemSpecialitateExCardiologie
        value: root.form.specialty
        onEdited: text => root.form.specialty = text
    }

    Item {
        width: root.width
        height: place.height
        z: placeList.visible ? 1 : 0

        EditorField {
            id: place

            objectName: "placeField"
            width: parent.width
            placeholderText: root.form.isAnalysis ? L10n.t.aemLaboratorSauClinica : L10n.t.aemClinicaSauSpital
            value: root.form.organization
            onEdited: text => root.form.organization = text
        }

        SuggestionList {
            id: placeList

            objectName: "placeSuggestions"
            y: place.height + 4
            width: parent.width
            place: true
            visible: place.activeFocus && rows.length > 0
            rows: root.form.placeSuggestions
            onPicked: index => root.form.choosePlace(index)
        }
    }

    EditorField {
        id: address

        objectName: "addressField"
        width: root.width
        placeholderText: L10n.t.aemAdresaStradaNumarulOrasul
        value: root.form.address
        onEdited: text => root.form.address = text
    }

    KitSwitch {
        objectName: "saveCareSwitch"
        width: root.width
        visible: saveCareShown.settled
        text: L10n.t.aemSalveazaInMediciiMei
        checked: root.form.saveCare
        onToggled: root.form.saveCare = checked
    }

    Text {
        text: L10n.t.aemPretOptional
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.adjust(MText.small, 12, 600)
    }

    Row {
        width: root.width
        spacing: 8

        EditorField {
            id: price

            objectName: "priceField"
            width: root.width - 118
            placeholderText: L10n.t.exAmount
            value: root.form.price
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onEdited: text => root.form.price = text
        }

        KitComboBox {
            width: 110
            height: price.height
            model: root.form.currencies
            textRole: "label"
            valueRole: "value"
            currentIndex: Math.max(0, indexOfValue(root.form.currency))
            Accessible.name: L10n.t.aemPretOptional
            onActivated: root.form.currency = currentValue
        }
    }

    FieldMessage {
        objectName: "priceError"
        width: root.width
        text: root.form.priceError
    }

    KitSwitch {
        width: root.width
        objectName: "paidSwitch"
        visible: paidShown.settled
        text: L10n.t.asPlatita
        checked: root.form.paid
        onToggled: root.form.paid = checked
    }
}
