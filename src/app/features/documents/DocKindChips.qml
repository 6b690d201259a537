pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// The "All" chip and one chip per kind with its count; a kind without
// documents reads dimmed.
Flow {
    id: root

    required property var chips

    signal chosen(int kind)

    spacing: 8

    Repeater {
        model: root.chips

        ChoicePill {
            required property var modelData

            text: modelData.text
            selected: modelData.selected
            fill: modelData.kind < 0 ? MTokens.accent : modelData.color
            opacity: modelData.kind >= 0 && modelData.count === 0 && !modelData.selected ? 0.55 : 1
            onClicked: root.chosen(modelData.kind)
        }
    }
}
