import QtQuick
import Zivazivu.Theme

// A headline number and its label, both white: it stands on the summary
// hero's coloured background in either theme.
Column {
    id: root

    property string value: ""
    property string label: ""

    spacing: 2

    RecordText {
        role: RecordText.Numeral
        text: root.value
        color: KitPalette.onBrand
    }

    RecordText {
        role: RecordText.Secondary
        text: root.label
        color: MTokens.at(KitPalette.onBrand, 0.72)
    }
}
