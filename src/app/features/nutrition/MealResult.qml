import QtQuick
import QtQuick.Controls
import Zivazivu.Features.HomeLayout.Ai
import Zivazivu.Features.Nutrition
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// What the reading found, at the chosen portion: the dish, the energy card,
// the portion slider, the ingredients, the day line and bar, and the button
// that adds the meal.
Column {
    id: root

    property string photoSource: ""
    // MealPhotoPageState.result.
    property var result: ({})
    property real portion: 1
    property bool saving: false

    signal portionMoved(real portion)
    signal added

    function focusAction(): void {
        addMealButton.forceActiveFocus();
    }

    spacing: 14

    MealPhoto {
        width: parent.width
        height: 190
        source: root.photoSource
    }

    Row {
        width: parent.width
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: chip.implicitWidth + 8
            height: chip.implicitHeight + 8
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: KitPalette.brandCyan
                }

                GradientStop {
                    position: 1
                    color: KitPalette.brandViolet
                }
            }

            AiChip {
                id: chip

                anchors.centerIn: parent
            }
        }

        Column {
            width: parent.width - chip.width - 18
            anchors.verticalCenter: parent.verticalCenter

            Text {
                objectName: "dish"
                width: parent.width
                text: root.result.title ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 18, Font.DemiBold)
            }

            Text {
                objectName: "confidence"
                visible: text !== ""
                text: root.result.confidence ?? ""
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.caption
            }
        }
    }

    MCard {
        width: parent.width

        // A Column, so that the view not shown takes no room.
        Column {
            width: parent.width

            EnergyBalance {
                visible: root.result.detailed ?? false
                width: parent.width
                proteinG: root.result.proteinG ?? 0
                carbsG: root.result.carbsG ?? 0
                fatG: root.result.fatG ?? 0
                value: root.result.kcal ?? ""
                caption: NutritionLook.kcal
                ranges: root.result.ranges ?? []
            }

            Row {
                visible: !(root.result.detailed ?? false)
                spacing: 10

                Text {
                    objectName: "simpleKcal"
                    anchors.baseline: unit.baseline
                    text: "\u2248 " + (root.result.kcal ?? "")
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.display, 34, Font.Bold)
                }

                Text {
                    id: unit

                    anchors.verticalCenter: parent.verticalCenter
                    text: NutritionLook.kcal
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.body
                }

                Tag {
                    objectName: "heaviness"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: (root.result.heaviness ?? "") !== ""
                    text: root.result.heaviness ?? ""
                    color: NutritionLook.amberDeep
                }
            }
        }
    }

    MCard {
        width: parent.width

        Column {
            width: parent.width
            spacing: 6

            Item {
                width: parent.width
                height: portionTitle.implicitHeight

                Text {
                    id: portionTitle

                    anchors.left: parent.left
                    text: L10n.t.nuPortion
                    textFormat: Text.PlainText
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 15, Font.DemiBold)
                }

                Text {
                    objectName: "portionText"
                    anchors.right: parent.right
                    text: root.result.portionText ?? ""
                    textFormat: Text.PlainText
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.body, 15, Font.DemiBold)
                }
            }

            Slider {
                objectName: "portionSlider"
                width: parent.width
                from: 0.25
                to: 2
                stepSize: 0.25
                snapMode: Slider.SnapAlways
                value: root.portion
                palette.dark: NutritionLook.amber
                palette.highlight: NutritionLook.amber
                Accessible.name: L10n.t.nuPortion
                onMoved: root.portionMoved(value)
            }

            Item {
                width: parent.width
                height: less.implicitHeight

                Text {
                    id: less

                    anchors.left: parent.left
                    text: L10n.t.nuLess
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.caption
                }

                Text {
                    anchors.right: parent.right
                    text: L10n.t.nuMore
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.caption
                }
            }
        }
    }

    Flow {
        width: parent.width
        spacing: 8
        visible: (root.result.chips ?? []).length > 0

        Repeater {
            model: root.result.chips ?? []

            delegate: Tag {
                required property string modelData

                text: modelData
                color: MTokens.textSecondary
            }
        }
    }

    Text {
        objectName: "dayLine"
        width: parent.width
        wrapMode: Text.Wrap
        text: root.result.dayLine ?? ""
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.body
    }

    DayProgress {
        width: parent.width
        eatenKcal: (root.result.eatenKcal ?? 0)
        afterKcal: (root.result.afterKcal ?? 0)
        targetKcal: root.result.targetKcal ?? 0
    }

    AppButton {
        id: addMealButton

        objectName: "addMeal"
        width: parent.width
        height: 48
        highlighted: true
        tone: NutritionLook.amberDeep
        enabled: !root.saving
        text: root.saving ? "" : (root.result.addLabel ?? "")
        onClicked: root.added()

        KitBusyIndicator {
            anchors.centerIn: parent
            width: 20
            height: 20
            visible: root.saving
            running: root.saving
            color: KitPalette.onBrand
        }
    }
}
