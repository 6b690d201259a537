import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme

// Protein, carbohydrate and fat grams, each after a coloured dot.
Flow {
    id: root

    property real protein: 0
    property real carbs: 0
    property real fat: 0
    property string proteinLabel: L10n.t.nuProteinShort
    property string carbsLabel: L10n.t.nuCarbsShort
    property string fatLabel: L10n.t.nuFatShort

    // Three blanks between the nutrients, on the correct side either way round.
    spacing: blanks.advanceWidth("   ")

    FontMetrics {
        id: blanks

        font.family: "Inter"
        font.pixelSize: 12
    }

    Repeater {
        model: [
            {
                "color": KitPalette.macroProtein,
                "label": root.proteinLabel,
                "grams": root.protein,
                "gap": blanks.advanceWidth(" ")
            },
            {
                "color": KitPalette.macroCarbs,
                "label": root.carbsLabel,
                "grams": root.carbs,
                "gap": blanks.advanceWidth(" ")
            },
            {
                "color": KitPalette.macroFat,
                "label": root.fatLabel,
                "grams": root.fat,
                "gap": blanks.advanceWidth(" ")
            }
        ]

        delegate: Row {
            id: macro

            required property var modelData

            spacing: macro.modelData.gap

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 6
                height: 6
                radius: 3
                color: macro.modelData.color
            }

            Text {
                text: macro.modelData.label + " " + Math.round(macro.modelData.grams) + " g"
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font.family: "Inter"
                font.pixelSize: 12
            }
        }
    }
}
