pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.HomeLayout

// The shortcuts of a dark focus card, sharing the row's width equally.
Row {
    id: root

    // [{name, label, glyph}], in their order.
    required property var entries

    signal chosen(string name)

    spacing: 8

    Repeater {
        model: root.entries

        GhostButton {
            required property var modelData

            objectName: modelData.name
            width: (root.width - root.spacing * (root.entries.length - 1)) / root.entries.length
            text: modelData.label
            glyph: modelData.glyph
            onTapped: root.chosen(modelData.name)
        }
    }
}
