import QtQuick
import Zivazivu.Theme

// A big value in tabular figures followed by its unit.
Row {
    id: root

    property string value: ""
    property string unit: ""
    property bool darkSurface: false
    property real size: 24

    // The blank between value and unit, on the correct side either way round.
    spacing: blank.advanceWidth(" ")

    FontMetrics {
        id: blank

        font: unitText.font
    }

    Text {
        id: valueText

        text: root.value
        textFormat: Text.PlainText
        color: root.darkSurface ? MTokens.onInverse : MTokens.textPrimary
        font: MText.adjust(MText.value, root.size, 0)
        lineHeight: 1.1
    }

    Text {
        id: unitText

        anchors.baseline: valueText.baseline
        text: root.unit
        textFormat: Text.PlainText
        color: root.darkSurface ? MTokens.textFaint : MTokens.textSecondary
        font.family: "Inter"
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
}
