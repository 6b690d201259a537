import QtQuick
import Zivazivu.Features.Profile
import Zivazivu.Theme

// Three equal chips for the stored sex values "Feminin", "Masculin" and
// "Nespecificat"; the caller holds the value and is told of a new choice.
Row {
    id: root

    // One of the stored values, or empty.
    property string value: ""
    property bool interactive: true
    // Shown in place of the stored values, in their order, where given.
    property list<string> labels: []

    signal chosen(string value)

    function labelOf(index: int, stored: string): string {
        return index < root.labels.length ? root.labels[index] : stored;
    }

    // As tall as the tallest, so that a label on two lines keeps the row even.
    readonly property real chipHeight: Math.max(femaleChip.implicitHeight, maleChip.implicitHeight,
                                                unspecifiedChip.implicitHeight)

    spacing: 8

    GenderChip {
        id: femaleChip

        objectName: "Feminin"
        width: (root.width - 2 * root.spacing) / 3
        height: root.chipHeight
        icon: Glyphs.venus
        label: root.labelOf(0, objectName)
        selected: root.value === objectName
        interactive: root.interactive && !selected
        onTapped: root.chosen(objectName)
    }

    GenderChip {
        id: maleChip

        objectName: "Masculin"
        width: (root.width - 2 * root.spacing) / 3
        height: root.chipHeight
        icon: Glyphs.mars
        label: root.labelOf(1, objectName)
        selected: root.value === objectName
        interactive: root.interactive && !selected
        onTapped: root.chosen(objectName)
    }

    GenderChip {
        id: unspecifiedChip

        objectName: "Nespecificat"
        width: (root.width - 2 * root.spacing) / 3
        height: root.chipHeight
        icon: Glyphs.minus
        label: root.labelOf(2, objectName)
        selected: root.value === objectName
        interactive: root.interactive && !selected
        onTapped: root.chosen(objectName)
    }
}
