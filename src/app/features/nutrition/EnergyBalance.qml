pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Nutrition
import Zivazivu.L10n
import Zivazivu.Theme

// Where the energy of a day or a meal comes from: the ring with its centre
// value and caption, a legend row for protein, carbs and fat with each
// share against its recommended range, and the ranges underneath.
Column {
    id: root

    property real proteinG: 0
    property real carbsG: 0
    property real fatG: 0
    property string value: ""
    property string caption: ""
    // Three {min, max} maps: protein, carbs, fat.
    property var ranges: []
    readonly property var rows: NutritionLook.legend(root.proteinG, root.carbsG, root.fatG, root.ranges)

    spacing: 10

    Row {
        spacing: 16

        Item {
            width: 116
            height: 116

            EnergyRingPainter {
                anchors.fill: parent
                proteinG: root.proteinG
                carbsG: root.carbsG
                fatG: root.fatG
                trackColor: MTokens.surfaceMuted
            }

            Column {
                anchors.centerIn: parent
                spacing: 2

                Text {
                    objectName: "energyValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.value
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 19, Font.Bold)
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.caption
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.caption, 11, Font.Normal)
                }
            }
        }

        Column {
            id: legend

            // The labels share the widest one's width, so that the shares
            // line up and a long word ("Kohlenhydrate") is not cut.
            readonly property real labelWidth: Math.max(64, labelMetrics.advanceWidth(L10n.t.nuProtein), labelMetrics.advanceWidth(L10n.t.nuCarbs), labelMetrics.advanceWidth(L10n.t.nuFat))

            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            FontMetrics {
                id: labelMetrics

                font: MText.adjust(MText.body, 13, Font.Medium)
            }

            Repeater {
                model: [
                    {
                        "label": L10n.t.nuProtein,
                        "color": KitPalette.macroProtein
                    },
                    {
                        "label": L10n.t.nuCarbs,
                        "color": KitPalette.macroCarbs
                    },
                    {
                        "label": L10n.t.nuFat,
                        "color": KitPalette.macroFat
                    }
                ]

                delegate: Row {
                    id: legendRow

                    required property var modelData
                    required property int index
                    readonly property var row: root.rows[legendRow.index] ?? {}

                    spacing: 8

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: legendRow.modelData.color
                    }

                    Text {
                        objectName: "label" + legendRow.index
                        width: Math.ceil(legend.labelWidth)
                        anchors.verticalCenter: parent.verticalCenter
                        text: legendRow.modelData.label
                        textFormat: Text.PlainText
                        color: MTokens.textPrimary
                        font: MText.adjust(MText.body, 13, Font.Medium)
                        elide: Text.ElideRight
                    }

                    Text {
                        objectName: "share" + legendRow.index
                        width: 40
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        text: legendRow.row.share ?? ""
                        textFormat: Text.PlainText
                        color: MTokens.textSecondary
                        font: MText.adjust(MText.body, 13, Font.DemiBold)
                    }

                    Text {
                        objectName: "mark" + legendRow.index
                        width: 15
                        height: 15
                        anchors.verticalCenter: parent.verticalCenter
                        text: legendRow.row.glyph ?? ""
                        textFormat: Text.PlainText
                        color: legendRow.row.color ?? NutritionLook.amber
                        font.family: Glyphs.family
                        font.pixelSize: 15
                    }
                }
            }
        }
    }

    Text {
        width: parent.width
        wrapMode: Text.Wrap
        text: NutritionLook.recommended(root.ranges)
        textFormat: Text.PlainText
        color: MTokens.textMuted
        font: MText.adjust(MText.caption, 10.5, Font.Normal)
    }
}
