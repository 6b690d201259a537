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
    readonly property var units: ["cp", "ml", "mg", "pic"]
    readonly property var frequencies: ["1x/zi", "2x/zi", "3x/zi", "4x/zi"]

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
        model: root.units
        currentIndex: root.units.indexOf(root.product.doseUnit ?? "cp")
        Accessible.name: L10n.t.mdsDoza
        onActivated: index => root.review.setDoseUnit(root.row, root.units[index])
    }

    KitComboBox {
        width: 132
        model: root.frequencies
        currentIndex: root.frequencies.indexOf(root.product.frequency ?? "")
        displayText: currentIndex >= 0 ? currentText : L10n.t.mdsFrecventa
        Accessible.name: L10n.t.mdsFrecventa
        onActivated: index => root.review.setFrequency(root.row, root.frequencies[index])
    }

    KitTextField {
        width: 72
        text: root.product.days ?? ""
        placeholderText: L10n.t.hsbZile
        inputMethodHints: Qt.ImhDigitsOnly
        validator: IntValidator {}
        onTextEdited: root.review.setText(root.row, "days", text)
    }
}
