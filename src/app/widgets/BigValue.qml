import QtQuick
import Zivazivu.Theme

// A big value in tabular figures followed by its unit.
Row {
    id: root

    property string value: ""
    property string unit: ""
    property bool darkSurface: false
    property real size: 24

    spacing: 0

    Text {
        id: valueText

        text: root.value
        color: root.darkSurface ? MTokens.onInverse : MTokens.textPrimary
        font: MText.adjust(MText.value, root.size, 0)
        lineHeight: 1.1
    }

    Text {
        anchors.baseline: valueText.baseline
        text: " " + root.unit
        color: root.darkSurface ? MTokens.textFaint : MTokens.textSecondary
        font.family: "Inter"
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
}
