import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Scan
import Zivazivu.L10n
import Zivazivu.Widgets

// The schedule of a scanned product: dose, unit, how often, for how many days.
Flow {
    id: root

    required property ScanReviewPageState review
    required property int row
    required property var product

    spacing: 6

    KitTextField {
        width: 64
        text: root.product.dose ?? ""
        placeholderText: L10n.t.mdsDoza
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onTextEdited: root.review.setText(root.row, "dose", text)
    }

    KitComboBox {
        width: 84
        objectName: "unitChoice"
        model: root.review.units
        textRole: "label"
        valueRole: "value"
        currentIndex: root.product.unitIndex
        displayText: root.product.unitName
        Accessible.name: L10n.t.mdsDoza
        onActivated: root.review.setDoseUnit(root.row, currentValue)
    }

    KitComboBox {
        width: 132
        objectName: "frequencyChoice"
        model: root.review.frequencies
        textRole: "label"
        valueRole: "value"
        currentIndex: root.product.frequencyIndex
        displayText: currentIndex >= 0 ? currentText : L10n.t.mdsFrecventa
        Accessible.name: L10n.t.mdsFrecventa
        onActivated: root.review.setFrequency(root.row, currentValue)
    }

    KitTextField {
        width: 72
        text: root.product.days ?? ""
        placeholderText: L10n.t.hsbZile
        inputMethodHints: Qt.ImhDigitsOnly
        validator: IntValidator {}
        onTextEdited: root.review.setText(root.row, "days", text)
    }

    // Said while typing: its line stays, so what follows keeps its place.
    FieldMessage {
        objectName: "scan-dose-error"
        width: root.width
        reserved: true
        text: root.product.doseError
    }
}
