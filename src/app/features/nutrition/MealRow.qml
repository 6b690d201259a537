import QtQuick
import Zivazivu.Features.Nutrition
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One meal of today: its photo or badge, name, macros or "from your phone",
// energy and time. Only a meal entered by hand opens its details.
PressScale {
    id: root

    // A row of NutritionScreenState.meals.
    required property var meal

    signal opened(var meal)

    interactive: root.meal.manual
    focusRadius: 12
    Accessible.role: Accessible.Button
    Accessible.name: root.meal.name
    implicitHeight: Math.max(44, texts.implicitHeight)
    onTapped: root.opened(root.meal)

    Item {
        width: root.width
        height: root.implicitHeight

        MealPhotoThumb {
            id: leading

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: root.meal.mediaId > 0
            mediaId: root.meal.mediaId
        }

        MIconBadge {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: root.meal.mediaId <= 0
            size: 44
            icon: root.meal.manual ? NutritionLook.plate : Glyphs.smartphone
            color: root.meal.manual ? NutritionLook.amberDeep : MTokens.textSecondary
        }

        Column {
            id: texts

            anchors.left: leading.right
            anchors.leftMargin: 12
            anchors.right: energy.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.meal.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 14, Font.DemiBold)
            }

            MacroLine {
                width: parent.width
                visible: root.meal.hasMacros
                protein: root.meal.protein
                carbs: root.meal.carbs
                fat: root.meal.fat
            }

            Row {
                visible: !root.meal.hasMacros && !root.meal.manual
                spacing: 4

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Glyphs.heart
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font.family: Glyphs.family
                    font.pixelSize: 11
                }

                Text {
                    text: L10n.t.nuFromPhone
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.adjust(MText.caption, 11, Font.Normal)
                }
            }
        }

        Column {
            id: energy

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter

            Text {
                anchors.right: parent.right
                visible: text !== ""
                text: root.meal.kcal
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 14, Font.Bold)
            }

            Text {
                anchors.right: parent.right
                text: root.meal.time
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font: MText.caption
            }
        }
    }
}
