import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Widgets

// The dose, its unit, how many a day and for how many days.
Flow {
    id: root

    required property ScheduleDraftModel draft

    spacing: 8

    KitTextField {
        objectName: "doseField"
        width: 76
        text: root.draft.doseText
        placeholderText: L10n.t.mdsDoza
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onTextEdited: root.draft.doseText = text
    }

    KitComboBox {
        objectName: "unitChoice"
        width: 136
        model: root.draft.units
        textRole: "label"
        valueRole: "value"
        currentIndex: root.draft.unitIndex
        displayText: root.draft.unitName
        Accessible.name: L10n.t.mdsDoza
        onActivated: index => root.draft.chooseUnit(index)
    }

    KitComboBox {
        width: 180
        model: root.draft.frequencies
        currentIndex: root.draft.frequencyIndex
        displayText: currentIndex >= 0 ? currentText : root.draft.frequencyLabel
        Accessible.name: L10n.t.mdsFrecventa
        onActivated: index => root.draft.chooseFrequency(index)
    }

    KitTextField {
        width: 84
        text: root.draft.daysText
        placeholderText: L10n.t.hsbZile
        inputMethodHints: Qt.ImhDigitsOnly
        validator: IntValidator {}
        onTextEdited: root.draft.daysText = text
    }

    // Said while typing: its line stays, so what follows keeps its place.
    FieldMessage {
        objectName: "doseError"
        width: root.width
        reserved: true
        text: root.draft.doseError
    }
}
