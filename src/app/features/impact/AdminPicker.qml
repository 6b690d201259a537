import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// One choice of a ledger editor under its label, among {key, label} rows.
Column {
    id: root

    required property string label
    property alias model: box.model
    // Shown in place of the choice while nothing is chosen; empty shows it.
    property string prompt: ""
    // The key chosen when the editor opens, if any.
    property var initial: undefined

    signal chosen(var key)

    spacing: 6

    Text {
        width: root.width
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: MTokens.textSecondary
        font: MText.adjust(MText.small, 12, 600)
    }

    KitComboBox {
        id: box

        width: root.width
        textRole: "label"
        valueRole: "key"
        displayText: root.prompt !== "" ? root.prompt : box.currentText
        Accessible.name: root.label
        Component.onCompleted: {
            if (root.initial !== undefined)
                box.currentIndex = box.indexOfValue(root.initial);
        }
        onActivated: root.chosen(box.currentValue)
    }
}
