import QtQuick
import Zivazivu.Theme

// Protein, carbohydrate and fat grams, each after a coloured dot.
Flow {
    id: root

    property real protein: 0
    property real carbs: 0
    property real fat: 0
    property string proteinLabel: ""
    property string carbsLabel: ""
    property string fatLabel: ""

    Repeater {
        model: [
            {
                "color": "#3B82F6",
                "label": root.proteinLabel,
                "grams": root.protein,
                "tail": "   "
            },
            {
                "color": "#F59E0B",
                "label": root.carbsLabel,
                "grams": root.carbs,
                "tail": "   "
            },
            {
                "color": "#EC4899",
                "label": root.fatLabel,
                "grams": root.fat,
                "tail": ""
            }
        ]

        delegate: Row {
            id: macro

            required property var modelData

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 6
                height: 6
                radius: 3
                color: macro.modelData.color
            }

            Text {
                text: " " + macro.modelData.label + " " + Math.round(macro.modelData.grams) + " g" + macro.modelData.tail
                color: MTokens.textSecondary
                font.family: "Inter"
                font.pixelSize: 12
            }
        }
    }
}
